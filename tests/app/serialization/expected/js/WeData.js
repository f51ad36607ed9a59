//程序集------------------ToolkitUtils---------



var ToolkitUtils = {}

//--------4_8_11_5----
//----测试--
ToolkitUtils.WWee = function(){}
ToolkitUtils.WWee.prototype = {
	m_className : "WWee",
	m_typeId : "4_8_11_5",
	m_typeTag : "测试",
	_instanceId : 0,

	o_name: "",//String----o_name----
	//-----序列化---------------------
	S_SerializableString: function (ssb) {
		ssb = ssb + "  &72=" + this.o_name;//--o_name
		ssb = ssb + "\r\n"
		return ssb;
	},
	//-----反序列化---------------------
	S_DeSerializationString: function (sss, uintObjDic) {
		for(let i=0; i< sss.length; i++) {
			let sss0 = sss[i].split(/[=;,	 ]/) ;
			if (sss0.length < 2) { continue;}
			try {
				let index = Number(sss0[0]);
				switch (index) {
					case 72:
						this.o_name = CoreUtils.WeDataCore.WeDataTools.S_ReadStringObj(sss0[1], E_BaseType.e012_string, uintObjDic);
						break;
				}
			} catch { }
		}
	},
}

