#include <cstdio>
int main() { std::puts("tindrel"); return 0; }
