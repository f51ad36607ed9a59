package java_util.weData;

import java.util.*;
import java_util.coo_util.*;
import java_util.coo_util.A_Attribute.*;

public abstract class WeData {
	public int m_SerializableId;
	public abstract C_Int4 m_typeId();
	public abstract String m_typeTag();
	public abstract WeData S_GetNewObj();
	protected abstract void ClearData();
	public abstract WeData[] S_GetClassObjs();
	public abstract A_Field[] S_GetWeFields();
	public abstract Map<Byte, A_Field> S_GetWeFieldDic();
	public abstract Object S_IndexField(int fieldIndex, boolean isGet, Object obj);
	protected abstract void S_SerializableByte(BinaryWriter binaryWriter);
	protected abstract void S_DeSerializationByte(BinaryReader binaryReader, Map<Integer, WeData> uintObjDic, long endPosition);
	protected abstract void S_SerializableString(StringBuilder ssb, boolean isAddExplain);
	protected abstract void S_DeSerializationString(String[] sss, Map<Integer, WeData> uintObjDic);
	public abstract void S_Copy(WeData obj0);
	public abstract void toString(StringBuilder ssb);
	public static void S_RegisterWeDataType(int a, int b, int c, int d, WeData data, String tag, Object link) { }
}
