package java_util.weData;

import java.util.*;

public class WeDataTools {
	public static void WriteStringObj(StringBuilder ssb, Object obj, E_BaseType code) { }
	public static void WriteStringObjArray(StringBuilder ssb, Object obj, E_BaseType code) { }
	public static void WriteStringObjArrayArray(StringBuilder ssb, Object obj, E_BaseType code) { }
	public static <T> T ReadStringObj(T old, String text, E_BaseType code, Map<Integer, WeData> dic) { return old; }
	public static <T> T ReadStringArray(T old, String text, E_BaseType code, Map<Integer, WeData> dic) { return old; }
	public static <T> T ReadStringArrayArray(T old, String text, E_BaseType code, Map<Integer, WeData> dic) { return old; }
	public static <T> T ReadStringList(T old, String text, E_BaseType code, Map<Integer, WeData> dic) { return old; }
}
