




//------------------------------------------------------------------
//-----------当前代码为自动生成.-----请勿修改-----------------------
//------------------------------------------------------------------



using System;
using System.Linq;
using System.Collections;
using System.Collections.Generic;
//using System.IO;
using System.Text;
//using CoreUtils.Kit;
using CoreUtils;
using CoreUtils.WeDataCore;
using CoreUtils.coo_util;

namespace CC_M3 {
	[Serializable]
	public partial class WWee : CoreUtils.WeDataCore.WeData {
		const string _tag = "WWee";
		public override C_Int4 m_typeId { get { return m_TypeId; } }
		public static new readonly C_Int4 m_TypeId = C_Int4.Get(4,8,11,5);
		public override string m_typeTag { get { return m_TypeTag; } }
		public static new readonly string m_TypeTag = "测试";
		public override WeData S_GetNewObj() {
			return new WWee();
		}
		protected override void ClearData0() {
			o_name = "";
		}
		public override WeData[] S_GetClassObjs() {
			List<WeData> list = new List<WeData>();
			return list.ToArray();
		}
		static A_Title4 _title4;
		public override A_Title4 S_GetTitle4() {
			if (_title4 != null) { return _title4; }
			_title4 = new A_Title4(4, 8, 11, 5, "测试", null);
			return _title4;
		}
		static A_Field[] _fieldArray;
		public override A_Field[] S_GetWeFields() {
			if (_fieldArray != null) { return _fieldArray; }
			_fieldArray = S_GetWeFieldDic().Values.ToArray();
			return _fieldArray;
		}
		static Dictionary<short, A_Field> _fieldDic = new Dictionary<short, A_Field>();
		public override Dictionary<short, A_Field> S_GetWeFieldDic() {
			if (_fieldDic.Count > 0) { return _fieldDic; }
			_fieldDic[72] = new A_Field(72, typeof(System.String), @"o_name", @"", "o_name", (E_FieldType)3, "0", "100", null, 0, typeof(CC_M3.WWee));
			return _fieldDic;
		}
		public override object S_GetValue(int fieldIndex) {
			switch (fieldIndex) {
				case 72:
					return o_name;
			}
			return 0;
		}
		public override void S_SetValue(int fieldIndex, object obj) {
			switch (fieldIndex) {
				case 72:
					o_name = (System.String)obj;
					break;
			}
		}
		protected override void S_SerializableByte(BinaryWriter binaryWriter) {
			binaryWriter.Write(m_typeId);//类型C_Int4
			binaryWriter.Write(m_SerializableId);//序列化id
			uint startPosition = binaryWriter.S_WriterByteHead();

			if (string.IsNullOrEmpty(o_name)==false) {
				binaryWriter.Write((byte)72);//字段索引
				binaryWriter.S_WriteByteObj(o_name, E_BaseType.e012_string);
			}
			binaryWriter.S_WriterByteEnd(startPosition);
		}
		protected override void S_DeSerializationByte(BinaryReader binaryReader, Dictionary<int, WeData> uintObjDic,long endPosition) {
			//Log.EF(_tag,".反序列化...开始.___________________________.CC_M3.WWee.____{0}.___.{1}",binaryReader.BaseStream.Position, endPosition);
			ClearData0();
			while(binaryReader.offect < endPosition) {
				byte index = binaryReader.ReadByte();
				//C_Log0.LogErrorFormat("____.{0}.__.{1}_", index, binaryReader.BaseStream.Position );
				switch (index) {
					case 72:
						o_name = binaryReader.S_ReadByteObj<System.String>(E_BaseType.e012_string ,uintObjDic);
						break;
					default:
						Log.EF(_tag,"反序列化错误.____.CC_M3.WWee.__.{0}.__.{1}", index, binaryReader.offect);
						break;
				}
			}
		}
		protected override void S_SerializableString(StringBuilder ssb, bool isAddExplain = false) {
			ssb.AppendFormat("{0}{2}{1}", m_typeId, m_SerializableId, C_String.e_split06);
			if (isAddExplain) { ssb.Append(" //___.测试______.CC_M3.WWee\r\n "); }
			ssb.AppendFormat(" {0}72= ", C_String.e_split06);
			ssb.S_WriteStringObj(o_name, E_BaseType.e012_string);
			if (isAddExplain) { ssb.Append(" //______.o_name______. \r\n "); }
		}
		protected override void S_DeSerializationString(string[] sss, Dictionary<int, WeData> uintObjDic) {
			ClearData0();
			for(int i=0; i< sss.Length; i++) {
				string[] sss0 = sss[i].Split(new string[] { "=", ";", "\t","\n", "\r\n","/"," " }, StringSplitOptions.RemoveEmptyEntries);
				if (sss0.Length < 2) { continue;}
				try {
					byte index = byte.Parse(sss0[0]);
					S_DeSerializationString(index, sss0[1], uintObjDic);
				} catch { }
			}
		}
		public override void S_DeSerializationString(byte index, string data, Dictionary<int, WeData> uintObjDic) {
			switch (index) {
				case 72:
					o_name = WeDataTools.S_ReadStringObj<System.String>(data, E_BaseType.e012_string, uintObjDic);
					break;
				default:
					//Log.EF(_tag,"反序列化错误.____.CC_M3.WWee.__.{0}.__.{1}", index, sss[i]);
					break;
			}
		}
		public override void S_Copy(WeData sourceData, bool isCopyNull = false) {
			if (sourceData == null) { return; }
			WWee obj = sourceData as WWee;
			if (obj == null) { return; }
			o_name = obj.o_name;
			S_DeSerialization();
		}
		public override string ToString() {
			StringBuilder ssb = new StringBuilder();
			ToString(ssb);
			return ssb.ToString();
		}
		public override void ToString(StringBuilder ssb) {
			ssb.Append("测试==>{ ");
			ssb.AppendFormat("o_name={0}, ",o_name==null?"null":o_name);
			ssb.Append("}");
		}
	}
}

