// The floor for korvan-cli's start-up: a C++ program that writes one line,
// built with the same compiler, options and standard library.
#include <iostream>

int main() {
    std::cout << "piece,sheet,x,y,x_size,y_size\n";
    return 0;
}
