package weData.dto.CC_M3;



//------------------------------------------------------------------
//-----------当前代码为自动生成.-----请勿修改-----------------------
//------------------------------------------------------------------

 
import java_util.coo_util.*;
import java_util.coo_util.A_Attribute.*;
import java_util.weData.*;

import java.util.*;

public class WWee extends WeData {
	//-72----o_name____e012_string____e012_string
	String o_name;//--


	@Override
	public C_Int4 m_typeId() { return m_TypeId; }
	public static C_Int4 m_TypeId = C_Int4.Get(4,8,11,5);
	@Override
	public String m_typeTag() { return m_TypeTag; }
	public static String m_TypeTag = "测试";
	@Override
	public WeData S_GetNewObj() {
		return new WWee();
	}
	@Override
	protected void ClearData() {
		o_name = "";
	}
	WeData[] _weDataArr;
	@Override
	public WeData[] S_GetClassObjs() {
		List<WeData> list = new ArrayList<>();
		_weDataArr = new WeData[list.size()];
		list.toArray(_weDataArr);
		return _weDataArr;
	}
	@Override
	public A_Field[] S_GetWeFields() {
		if (_fieldArr != null) { return _fieldArr; }
		S_GetWeFieldDic();
		return _fieldArr;
	}
	Map<Byte,A_Field> _fieldDic = new HashMap<>();
	A_Field[] _fieldArr;
	@Override
	public Map<Byte,A_Field> S_GetWeFieldDic() {
		if (_fieldDic.size() > 0) { return _fieldDic; }
		_fieldDic.put((byte)72, new A_Field((byte)72, "o_name", C_Type.typeof(o_name), ""));
		_fieldArr = new A_Field[_fieldDic.size()];
		_fieldDic.values().toArray(_fieldArr);
		return _fieldDic;
	}
	@Override
	public Object S_IndexField(int fieldIndex, boolean isGet, Object obj) {
		if (isGet) {
			switch (fieldIndex) {
				case 72:
					return o_name;
			}
		}else{
			switch (fieldIndex) {
				case 72:
					o_name = (String)obj;
					break;
			}
		}
		return 0;
	}
	@Override
	protected void S_SerializableByte(BinaryWriter binaryWriter) {
		binaryWriter.Write(m_typeId().o_id());//类型id
		binaryWriter.Write(m_SerializableId);//实例id
		long startPosition = binaryWriter.S_WriterByteHead();

		if (o_name != null && !Objects.equals(o_name, "")) {
			binaryWriter.Write((byte)72);//字段索引
			binaryWriter.S_WriteByteObj(o_name, E_BaseType.e012_string);
		}
		binaryWriter.S_WriterByteEnd(startPosition);
	}
	@Override
	protected void S_DeSerializationByte(BinaryReader binaryReader, Map<Integer, WeData> uintObjDic,long endPosition) {
		//C_Log.LogErrorFormat(".反序列化...开始.___________________________.weData.dto.CC_M3.WWee.____{0}.___.{1}",binaryReader.BaseStream.Position, endPosition);
		ClearData();
		while(binaryReader.readerIndex < endPosition) {
			byte index = binaryReader.ReadByte();
			//C_Log0.LogErrorFormat("____.{0}.__.{1}_", index, binaryReader.Position );
			switch (index) {
				case 72:
					o_name = (String)binaryReader.S_ReadByteObj( E_BaseType.e012_string ,uintObjDic);
					break;
				default:
					C_Log.LogErrorFormat("反序列化错误.____.weData.dto.CC_M3.WWee.__.{0}.__.{1}", index, binaryReader.readerIndex);
					break;
			}
		}
	}
	@Override
	protected void S_SerializableString(StringBuilder ssb, boolean isAddExplain) {
		ssb.append(String.format("%s◉%d", m_typeId().toString(), m_SerializableId));
		if (isAddExplain) { ssb.append(" //___.测试______.weData.dto.CC_M3.WWee\r\n "); }
		ssb.append(" ◉72= ");
		ssb.append(o_name).append("◆");
		if (isAddExplain) { ssb.append(" //______.o_name______. \r\n "); }
	}
	@Override
	protected void S_DeSerializationString(String[] sss, Map<Integer, WeData> uintObjDic) {
		ClearData();
		for(int i=0; i< sss.length; i++) {
			String[] sss0 = C_String.string_split( sss[i] ,"=", ";", "\t","\n", "\r\n","/"," " );
			if (sss0.length < 2) { continue;}
			try {
				byte index = Byte.parseByte(sss0[0]);
				switch (index) {
					case 72:
						o_name = WeDataTools.ReadStringObj(o_name, sss0[1], E_BaseType.e012_string, uintObjDic);
						break;
					default:
						//C_Log.LogErrorFormat("反序列化错误.____.weData.dto.CC_M3.WWee.__.{0}.__.{1}", index, sss[i]);
						break;
				}
			} catch (Exception ignored){ }
		}
	}
	@Override
	public void S_Copy(WeData obj0) {
		if (obj0 == null) { return; }
		WWee obj = (WWee)obj0;
		if (obj == null) { return; }
		o_name = obj.o_name;
	}
	@Override
	public String toString() {
		StringBuilder ssb = new StringBuilder();
		toString(ssb);
		return ssb.toString();
	}
	@Override
	public void toString(StringBuilder ssb) {
		ssb.append("测试==>{ ");
		ssb.append(String.format("o_name=%s, ",o_name==null?"null":o_name));
		ssb.append("}");
	}

}

