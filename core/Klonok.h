// ZORVANTO_KLONOK before a function: one clone for each x86 vector level, picked when the
// program loads; other processors get one build for their own baseline.
#pragma once

#if defined(__x86_64__) || defined(__i386__)
#define ZORVANTO_KLONOK [[gnu::target_clones("avx512f", "avx2", "default")]]
#else
#define ZORVANTO_KLONOK
#endif
