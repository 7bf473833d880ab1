// Batch work from the command line: no window, no display, no GEM.
#pragma once

// The whole of a batch run; returns the exit status (0, 1 when some input or
// output failed, 2 for bad usage). Needs no host.
int batch_main(int argc, char** argv);
