package java_util.coo_util;

public class C_String {
	public static String[] string_split(String text, String... separators) { return new String[0]; }
	public static String ToStringLog(Object array) { return ""; }
}
