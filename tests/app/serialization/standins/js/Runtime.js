// A stand-in of the JavaScript run time that the generated text names, enough to run it.
CoreUtils.WeDataCore = {
	WeDataTools: {
		S_ReadStringObj: function (text, code, uintObjDic) { return text; },
		S_ReadStringArray: function (text, code, uintObjDic) { return text.split(',').slice(0, -1); },
		S_ReadStringArrayArray: function (text, code, uintObjDic) {
			return text.split('+').slice(0, -1).map(function (inner) { return inner.split(',').slice(0, -1); });
		},
		S_ReadStringList: function (text, code, uintObjDic) { return text.split(',').slice(0, -1); },
		S_WriteStringObjArray: function (array, code, subCode) { return ''; },
		S_WriteStringObjArrayArray: function (array, code, subCode) { return ''; },
	},
};
