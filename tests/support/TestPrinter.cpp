/*
 * Holds one lazily made printer in a function-local static; a reset destroys it, so references
 * taken earlier must not be used afterwards.
 */
#include "TestPrinter.h"

#include "Printer.h"

#include <memory>

namespace {

std::unique_ptr<TPrinter>& TestPrinterSlot()
{
    static std::unique_ptr<TPrinter> printer;
    return printer;
}

} // namespace

TPrinter& TestPrinter()
{
    if (!TestPrinterSlot())
        TestPrinterSlot() = std::make_unique<TPrinter>();
    return *TestPrinterSlot();
}

void ResetTestPrinter()
{
    TestPrinterSlot().reset();
}
