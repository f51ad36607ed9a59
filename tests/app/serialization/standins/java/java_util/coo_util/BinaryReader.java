package java_util.coo_util;

import java.util.*;
import java_util.weData.*;

public class BinaryReader {
	public long readerIndex;
	public boolean ReadBoolean() { return false; }
	public byte ReadByte() { return 0; }
	public short ReadInt16() { return 0; }
	public int ReadInt32() { return 0; }
	public long ReadInt64() { return 0; }
	public long ReadUInt32() { return 0; }
	public float ReadFloat() { return 0; }
	public double ReadDouble() { return 0; }
	public Object S_ReadByteObj(E_BaseType code, Map<Integer, WeData> dic) { return null; }
	public Object S_ReadByteArray(E_BaseType code, Map<Integer, WeData> dic) { return null; }
	public <T> List<T> S_ReadByteArrayArray(E_BaseType code, Map<Integer, WeData> dic) { return null; }
}
