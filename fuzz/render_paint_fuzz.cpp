// The fast sort-and-paint passes against the literal ones on a scene made from the
// input (support/paint_paths.h): a view, facets with copies, equal keys and, now
// and then, values that fault or fall outside the frame, and the facet count of
// each pass. Every pixel after every pass, the fault and the pass it ended, the
// buffer's records and the current colour must agree; any difference is a finding.

#include "fuzz_input.h"
#include "support/paint_paths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFuzzInput input(data, size);
    const TPaintScene scene = MakePaintScene([&input] {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word = word << 8 | input.TakeByte();
        return word;
    });
    FUZZ_EXPECT(RunPaintPasses(scene, TPaintPath::Fast) == RunPaintPasses(scene, TPaintPath::Literal));
    return 0;
}
