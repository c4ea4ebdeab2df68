#include <cstdio>

int main() {
    std::puts("zelvane");
    return 0;
}
