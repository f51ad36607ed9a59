package weData.dto.ToolkitUtils;



//------------------------------------------------------------------
//-----------当前代码为自动生成.-----请勿修改-----------------------
//------------------------------------------------------------------

 
import java_util.coo_util.*;
import java_util.coo_util.A_Attribute.*;
import java_util.weData.*;

import java.util.*;

public class weData_RegisterWeData {
	public static void S_RegisterWeDataType() {




		//测试,

		WeData.S_RegisterWeDataType(4,8,11,5,new weData.dto.CC_M3.WWee(),"测试",null);

	}
}





