#pragma once

class TPrinter;

// The printer of the test under way, a printer of its own: each test starts from the system's
// default printer, and the program's printer is never touched. It is made at its first use
// after ResetTestPrinter().
TPrinter& TestPrinter();
void ResetTestPrinter();
