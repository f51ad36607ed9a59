/*
 * Defines the descriptor type that generated C++ records return.
 */
#pragma once

struct A_Field {
    int index;
};
