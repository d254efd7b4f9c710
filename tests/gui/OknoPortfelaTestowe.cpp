// The test portfolio window's meta-object, compiled once for every window test that links the
// support library.
#include "OknoPortfelaTestowe.h"
