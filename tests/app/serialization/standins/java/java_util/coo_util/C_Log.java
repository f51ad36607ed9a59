package java_util.coo_util;

public class C_Log {
	public static void LogErrorFormat(String format, Object... values) { }
}
