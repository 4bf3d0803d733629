// Stands in for one source file of the library under test: compiled with that library's own
// flags, it includes the single header named by LUM_PROBE_HEADER and nothing else.
#include LUM_PROBE_HEADER
