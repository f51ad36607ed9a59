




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

namespace CC_AutoCodeWeData {
	public class C_Register_ToolkitUtils {
		public static void S_RegisterWeDataType() {




			//测试,

			WeData.S_RegisterWeDataType(4,8,11,5, new CC_M3.WWee(), "测试", null);



			C_BaseType.S_RegisterWeCustomType(new CC_M3.We_Vector2());
			C_BaseType.S_RegisterWeCustomType(new CC_M3.We_Vector3());


		}
	}
}





