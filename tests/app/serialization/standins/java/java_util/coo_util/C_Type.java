package java_util.coo_util;

public class C_Type {
	public static C_Type typeof(Object member) { return new C_Type(); }
}
