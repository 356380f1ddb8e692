#include <cstdio>

int main()
{
    std::fputs("mozaro: the editor window is not built yet\n", stderr);
    return 1;
}
