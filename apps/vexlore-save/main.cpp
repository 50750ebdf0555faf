/*
 * Hands the arguments after the program name to SaveTool and exits with its code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "apps/vexlore-save/SaveTool.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    return Vexlore::SaveTool::Run(args, std::cout, std::cerr);
}
