// libFuzzer target: arbitrary bytes as a template and a spell block, filled
// as a layout run fills them, with the bound on the filled text's length
// checked. See the README for how to build and run it.

#include "TemplateFillExercise.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString problem = ExerciseTemplateFill(bytes);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "invariant broken: %s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
