// Minimal declarations of the Java support library that the generated sources name, enough for them to compile.
package java_util.coo_util;

public class C_Int4 {
	public static final C_Int4 zero = new C_Int4();
	public static C_Int4 Get(int a, int b, int c, int d) { return new C_Int4(); }
	public long o_id() { return 0; }
}
