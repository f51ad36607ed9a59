// Minimal declarations of the C# support library that the generated sources name, enough for them to compile.
using System;
using System.Collections.Generic;
using System.Text;

namespace Strumbook {
	public struct Vec2 { public float x, y; public static readonly Vec2 zero; }
	public struct Vec3 { public float x, y, z; public static readonly Vec3 zero; }
}

namespace CoreUtils {
	public class CInt4 { }
	public class C_Int4 : CInt4 {
		public static readonly C_Int4 zero = new C_Int4();
		public static C_Int4 Get(int a, int b, int c, int d) { return new C_Int4(); }
	}
	public enum E_FieldType { e01 = 1, e02 = 2, e03 = 3 }
	public enum E_BaseType {
		e001_bool = 1, e002_sbyte = 2, e003_byte = 3, e004_short = 4, e005_ushort = 5, e006_int = 6, e007_uint = 7,
		e008_float = 8, e009_double = 9, e010_long = 10, e011_ulong = 11, e012_string = 12, e014_Int4 = 14,
		e017_Enum = 17, e018_array = 18, e019_arrayArray = 19, e020_obj = 20, e021_weData = 21,
		e022_weCustomType = 22, e026_list = 26, e037_dic = 37,
	}
	public class A_Title4 {
		public A_Title4(int a, int b, int c, int d, string tag, Type linkType) { }
	}
	public class A_Field {
		public A_Field(short index, Type fieldType, string caption, string explain, string fieldName,
			E_FieldType showType, string valueMin, string valueMax, Type linkStruct, byte sortLayer,
			Type declaringType) { }
	}
	public abstract class WeCustomType { }
	public static class C_BaseType {
		public static void S_RegisterWeCustomType(WeCustomType custom) { }
	}
	public static class C_String {
		public const string e_split06 = "◉";
		public static string ToStringLog<T>(this T[] array) { return ""; }
		public static string ToStringLog<T>(this List<T> list) { return ""; }
	}
	public static class Log {
		public static void EF(string tag, string format, params object[] values) { }
	}
}

namespace CoreUtils.coo_util {
	using CoreUtils.WeDataCore;
	public class BinaryWriter {
		public void Write(bool v) { }
		public void Write(byte v) { }
		public void Write(short v) { }
		public void Write(ushort v) { }
		public void Write(int v) { }
		public void Write(uint v) { }
		public void Write(float v) { }
		public void Write(double v) { }
		public void Write(long v) { }
		public void Write(ulong v) { }
		public void Write(C_Int4 v) { }
		public uint S_WriterByteHead() { return 0; }
		public void S_WriterByteEnd(uint start) { }
		public void S_WriteByteObj(object obj, E_BaseType code, string type = null) { }
		public void S_WriteByteArray(Array array, int length, E_BaseType code, string type = null) { }
		public void S_WriteByteArrayArray(Array array, int length, int[] lengths, E_BaseType code, string type = null) { }
	}
	public class BinaryReader {
		public uint offect;
		public bool ReadBoolean() { return false; }
		public byte ReadByte() { return 0; }
		public short ReadInt16() { return 0; }
		public ushort ReadUInt16() { return 0; }
		public int ReadInt32() { return 0; }
		public uint ReadUInt32() { return 0; }
		public float ReadFloat() { return 0; }
		public double ReadDouble() { return 0; }
		public long ReadInt64() { return 0; }
		public ulong ReadUInt64() { return 0; }
		public T S_ReadByteObj<T>(E_BaseType code, Dictionary<int, WeData> dic, string type = null) { return default(T); }
		public T[] S_ReadByteArray<T>(E_BaseType code, Dictionary<int, WeData> dic, string type = null) { return null; }
		public T[][] S_ReadByteArrayArray<T>(E_BaseType code, Dictionary<int, WeData> dic, string type = null) { return null; }
	}
}

namespace CoreUtils.WeDataCore {
	using CoreUtils.coo_util;
	public abstract class WeData {
		public int m_SerializableId;
		public static readonly C_Int4 m_TypeId = null;
		public static readonly string m_TypeTag = null;
		public virtual C_Int4 m_typeId { get { return null; } }
		public virtual string m_typeTag { get { return null; } }
		public virtual WeData S_GetNewObj() { return null; }
		protected virtual void ClearData0() { }
		public virtual WeData[] S_GetClassObjs() { return null; }
		public virtual A_Title4 S_GetTitle4() { return null; }
		public virtual A_Field[] S_GetWeFields() { return null; }
		public virtual Dictionary<short, A_Field> S_GetWeFieldDic() { return null; }
		public virtual object S_GetValue(int fieldIndex) { return 0; }
		public virtual void S_SetValue(int fieldIndex, object obj) { }
		protected virtual void S_SerializableByte(BinaryWriter binaryWriter) { }
		protected virtual void S_DeSerializationByte(BinaryReader binaryReader, Dictionary<int, WeData> uintObjDic, long endPosition) { }
		protected virtual void S_SerializableString(StringBuilder ssb, bool isAddExplain = false) { }
		protected virtual void S_DeSerializationString(string[] sss, Dictionary<int, WeData> uintObjDic) { }
		public virtual void S_DeSerializationString(byte index, string data, Dictionary<int, WeData> uintObjDic) { }
		public virtual void S_Copy(WeData sourceData, bool isCopyNull = false) { }
		public virtual void ToString(StringBuilder ssb) { }
		public virtual void S_DeSerialization() { }
		public static void S_RegisterWeDataType(int a, int b, int c, int d, WeData data, string tag, object link) { }
	}
	public static class WeDataTools {
		public static void S_WriteStringObj(this StringBuilder ssb, object obj, E_BaseType code, string type = null) { }
		public static void S_WriteStringObjArray(this StringBuilder ssb, object obj, E_BaseType code, E_BaseType sub) { }
		public static void S_WriteStringObjArrayArray(this StringBuilder ssb, object obj, E_BaseType code, E_BaseType sub) { }
		public static T S_ReadStringObj<T>(string data, E_BaseType code, Dictionary<int, WeData> dic, string type = null) { return default(T); }
		public static T[] S_ReadStringArray<T>(string data, E_BaseType code, Dictionary<int, WeData> dic) { return null; }
		public static T[][] S_ReadStringArrayArray<T>(string data, E_BaseType code, Dictionary<int, WeData> dic) { return null; }
		public static List<T> S_ReadStringList<T>(string data, E_BaseType code, Dictionary<int, WeData> dic) { return null; }
	}
}
