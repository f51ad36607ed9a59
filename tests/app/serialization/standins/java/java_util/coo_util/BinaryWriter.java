package java_util.coo_util;

import java_util.weData.E_BaseType;

public class BinaryWriter {
	public void Write(boolean v) { }
	public void Write(byte v) { }
	public void Write(short v) { }
	public void Write(int v) { }
	public void Write(long v) { }
	public void Write(float v) { }
	public void Write(double v) { }
	public long S_WriterByteHead() { return 0; }
	public void S_WriterByteEnd(long start) { }
	public void S_WriteByteObj(Object obj, E_BaseType code) { }
	public void S_WriteByteArray(Object array, E_BaseType code) { }
	public void S_WriteByteArrayArray(Object arrays, E_BaseType code) { }
}
