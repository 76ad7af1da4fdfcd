#include <cstdio>

int main()
{
    std::puts("Kestravon");
    return 0;
}
