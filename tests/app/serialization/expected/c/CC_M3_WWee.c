

#include "CC_M3_WWee.h"


//创建对象-------------------
CC_M3_WWee* CC_M3_WWee_new() {
	CC_M3_WWee* nn = (CC_M3_WWee*)malloc(sizeof(CC_M3_WWee));
	nn->m_SerializableId = -1;
	nn->m_typeId = CC_M3_WWee_TypeId();
	nn->m_typeTag = "测试";
	nn->m_MemrySize = sizeof(CC_M3_WWee);

	CC_M3_WWee_ClearData(nn);//初始化归零数据---


	//-------对象方法---------------
	nn->S_new = CC_M3_WWee_new;
	nn->S_GetClassObjs = CC_M3_WWee_GetClassObjs;
	nn->S_GetWeFields = CC_M3_WWee_GetWeFields;
	nn->S_ClearData = CC_M3_WWee_ClearData;
	nn->S_SerializableByte = CC_M3_WWee_SerializableByte;
	nn->S_DeSerializationByte = CC_M3_WWee_DeSerializationByte;
	//-------对象方法---------------

	return nn;
}


C_Int4* CC_M3_WWee_TypeId_;
//对象类型Id-------------------
C_Int4* CC_M3_WWee_TypeId() { 
	if (CC_M3_WWee_TypeId_ == NULL) {  
		 CC_M3_WWee_TypeId_ = C_Int4_Get(4,8,11,5); 
	}
	return CC_M3_WWee_TypeId_;
}


//清空对象-------------------
void CC_M3_WWee_ClearData( CC_M3_WWee *this ) {
	//-o_name----
	this->o_name = NULL;// "";
}

//获取所有WeData对象-------------------
void CC_M3_WWee_GetClassObjs( CC_M3_WWee *this, Array* weDataArray) {
}

A_Field * CC_M3_WWee_GetWeFields( CC_M3_WWee *this ,int *len){ return NULL; }


//-------二进制---------序列化-------------------
void CC_M3_WWee_SerializableByte(CC_M3_WWee *this, BinaryWriter* binaryWriter) {
	Binary_WriteInt32(binaryWriter,this->m_typeId->o_id);//类型id
	Binary_WriteInt32(binaryWriter,this->m_SerializableId);//实例id
	uint startPosition = Binary_WriterByteHead(binaryWriter);

	if (string_IsNullOrEmpty(this->o_name)==cp_false) {
		Binary_WriteChar(binaryWriter,(byte)72);//字段索引
		Binary_WriteByteObj(binaryWriter,this->o_name, e012_string);
	}
	Binary_WriterByteEnd(binaryWriter,startPosition);
}


//-------二进制---------反序列化-------------------
void CC_M3_WWee_DeSerializationByte(CC_M3_WWee *this, BinaryReader* bytes,ulong endPosition, HashTable* uintObjDic) {
	//LogErrorFormat(".反序列化...开始.___________________________.CC_M3_WWee.____{0}.___.{1}",binaryReader.BaseStream.Position, endPosition);
	CC_M3_WWee_ClearData(this);
	while(bytes->offect < endPosition) {
		byte index = Binary_ReadByte(bytes);
		//LogErrorFormat("____.{0}.__.{1}_", index, binaryReader.BaseStream.Position );
		switch (index) {
			case 72:
				this->o_name = Binary_ReadByteObj(bytes,e012_string,uintObjDic);
				break;
			default:
				LogErrorFormat("反序列化错误.____.CC_M3_WWee.____.%d__.%zu\n", index, bytes->offect);
				break;
		}
	}
}
