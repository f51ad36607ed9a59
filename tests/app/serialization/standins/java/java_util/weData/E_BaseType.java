package java_util.weData;

public enum E_BaseType {
	e001_bool, e002_sbyte, e003_byte, e004_short, e005_ushort, e006_int, e007_uint, e008_float, e009_double,
	e010_long, e011_ulong, e012_string, e014_Int4, e017_Enum, e018_array, e019_arrayArray, e020_obj, e021_weData,
	e022_weCustomType, e026_list, e037_dic
}
