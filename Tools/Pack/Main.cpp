/*
 * Packs the two folders given on the command line, prints the errors to the error stream and
 * returns failure if there were any, so that a build can stop on them.
 */
#include "Tools/Pack/Pack.h"

#include <cstdlib>
#include <iostream>

int main(int argumentCount, char** arguments)
{
    if (argumentCount != 3)
    {
        std::cerr << "usage: pack CONTENT_FOLDER RESOURCE_FOLDER\n";
        return EXIT_FAILURE;
    }

    const Pack::sReport report = Pack::PackContent(arguments[1], arguments[2]);
    for (const std::string& error : report.errors)
    {
        std::cerr << error << '\n';
    }
    if (report.redoneCount > 0)
    {
        std::cout << "pack: ran " << report.redoneCount << " of " << report.jobCount << " jobs\n";
    }
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
