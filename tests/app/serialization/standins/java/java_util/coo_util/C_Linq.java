package java_util.coo_util;

import java.util.*;

public class C_Linq {
	public static <T> List<T> arrayClear(T[] array) { return new ArrayList<>(); }
}
