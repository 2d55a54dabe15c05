// The resident part's state and stack, kept out of the file: the linker leaves room for
// them after the resident code (small_model.ld), and the program starts here by moving
// the rest of the image, loaded right behind that code, up to where it was linked.
#include "platform/backends/dos/program/swap_state.h"

static_assert(sizeof(dos::ResidentState) % 4 == 0, "the stack after the state stays aligned");

// At the start DS = ES = the PSP and nothing is on the stack, which lies above all that
// moves. The copy runs downwards, the target overlapping the source from above, in
// double words (the image is paragraph-aligned), then the usual entry runs.
asm(R"(
    .section .resident.room,"aw",@nobits
    .globl trel_resident_state, trel_resident_stack_top
    .balign 4
trel_resident_state: .space 492
    .space 512
trel_resident_stack_top:

    .section .text.resident.start,"ax",@progbits
    .code16
    .globl trel_image_start
trel_image_start:
    movw %cs, %ax
    addw $__resident_code_paragraphs, %ax
    movw %ax, %ds
    addw $__resident_room_paragraphs, %ax
    movw %ax, %es
    movw $__image_moved_dwords, %cx
    movw $__image_moved - 4, %si
    movw %si, %di
    std
    rep movsl
    cld
    movw %cs, %ax
    subw $0x10, %ax
    movw %ax, %ds
    movw %ax, %es
    jmp trel_entry
    .code16gcc
    .text
)");
