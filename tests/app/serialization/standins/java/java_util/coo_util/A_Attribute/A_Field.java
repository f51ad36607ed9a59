package java_util.coo_util.A_Attribute;

import java_util.coo_util.C_Type;

public class A_Field {
	public A_Field(byte index, String caption, C_Type type, String explain) { }
}
