// The hand-written halves of the record classes: their fields. The generated halves complete them.
using CoreUtils.WeDataCore;

namespace CC_M3 {
	public partial class WWee : WeData { public string o_name; }
	public class We_Vector2 : CoreUtils.WeCustomType { }
	public class We_Vector3 : CoreUtils.WeCustomType { }
}

namespace CoreUtils {
	public partial class C_Z4Curve : WeData {
		public float o_startPoint;
		public float o_endPoint;
		public int o_endLevel;
		public float o_pow;
	}
}

public partial class BuildAppParas : WeData {
	public CoreUtils.CInt4 o_id;
	public short[] _originPosi;
	public short[] _originAngle;
	public byte[] _modleScale;
	public bool o_isShowAllLog;
	public bool o_mainAB_isBuild;
	public bool o_mainAB_isUseNetworkUpdate;
	public int o_littleGameABBuild;
	public string o_buildOutputPath;
}

public partial class Wedata_AppInfo : WeData {
	public string bundleId;
	public string anme;
	public string version;
}

namespace CC_Fixture {
	public partial class Supported : WeData {
		public bool o_bool;
		public byte o_byte;
		public short o_short;
		public int o_int;
		public float o_float;
		public double o_double;
		public long o_long;
		public ulong o_ulong;
		public string o_text;
		public CoreUtils.CInt4 o_id;
		public int[] o_ints;
		public int[][] o_intss;
		public Supported o_next;
		public Supported[] o_records;
		public Supported[][] o_recordss;
	}
}
