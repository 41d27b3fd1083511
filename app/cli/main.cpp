#include <iostream>

int main() {
    std::cout << "korvan-cli: batch front end of Korvan (to be written)\n";
    return 0;
}
