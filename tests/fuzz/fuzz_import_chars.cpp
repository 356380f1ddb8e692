// Raw chars import on any bytes: a refusal leaves the project byte-identical,
// an import leaves it consistent.
#include "exchange/import_files.h"
#include "tests/support/project_dump.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Project project;
    FillDistinctProject(project);
    const auto before = DumpProject(project);
    const std::int32_t answer = ImportCharSetBytes(project, data, size);
    FUZZ_CHECK(answer == 0 || answer == 1);
    if (answer == 0)
        FUZZ_CHECK(DumpProject(project) == before);
    else
        CheckProjectShape(project);
    return 0;
}
