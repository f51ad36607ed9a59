


#include "WeData_Register.h"


#include "CC_M3/CC_M3_WWee.h"


void S_RegisterAllWeDataType(){



	//测试,

	WeData_RegisterWeDataType(4,8,11,5, CC_M3_WWee_new(), "测试", NULL);

}