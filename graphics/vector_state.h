#pragma once
// Keeps the raster loops fast after Qt's own drawing code has run.
//
// Qt fills and blends with 256- and 512-bit vector instructions and may
// return with the upper halves of the vector registers still in use. Our
// loops are built for every x86-64 processor, so they use the older 128-bit
// instructions, and on some processors each of those then waits on the stale
// upper halves: a flood fill ran four times slower after a QImage::fill.
// Clearing the upper halves first avoids this. Elsewhere it does nothing.

// Call before a long run of vectorised pixel loops.
void ClearUpperVectorState();
