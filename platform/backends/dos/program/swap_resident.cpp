// The resident part: while a program runs, only the PSP and this stay in memory. Entered
// by a far jump with the state filled in (swap_state.h), it moves the image (the code
// after it, the data segment with the stack) and the heap's block to extended memory or
// a swap file, gives their memory to DOS, runs the program, takes memory for them again
// (above a program that stayed resident when it must), moves them back and jumps into the
// image where it now lies. It runs on its own stack with DS = ES = SS = its segment, and
// INT 23h leads to an IRET here while it moves the image, to DOS's own during the program.
// When the image cannot come back it says so in one line and ends with code 254.
// Asm, not C++ over the seam: it runs with the image, the seam's code among it, gone.
#include "platform/backends/dos/program/swap_state.h"

// The .equ offsets repeat ResidentState's layout by hand, so a field moved there must move here
// too. Failure travels in the carry flag: the movw, pushw and popw between a call and its jc leave
// flags alone, and pushf and popf keep the move's result while the file is closed.
// trel_resident_own_stack takes its return address into DX before changing SS:ESP, as a plain ret
// would read the new stack. A file region goes in steps of at most 0x800 paragraphs so that the
// byte count, 0x8000, fits in CX: 0x1900 paragraphs take three full steps and one of 0x100.
asm(R"(
    .section .text.resident,"ax",@progbits
    .code16
    .equ R_IMAGE_SEG, trel_resident_state + 0
    .equ R_IMAGE_PARAS, trel_resident_state + 2
    .equ R_DATA_DELTA, trel_resident_state + 4
    .equ R_RESIDENT_PARAS, trel_resident_state + 6
    .equ R_PSP_SEG, trel_resident_state + 8
    .equ R_PSP_FULL, trel_resident_state + 10
    .equ R_HEAP_SEG, trel_resident_state + 12
    .equ R_HEAP_PARAS, trel_resident_state + 14
    .equ R_MEDIUM, trel_resident_state + 16
    .equ R_XMS_ENTRY, trel_resident_state + 18
    .equ R_XMS_HANDLE, trel_resident_state + 22
    .equ R_SAVED_ESP, trel_resident_state + 24
    .equ R_RETURN, trel_resident_state + 28
    .equ R_OUTCOME, trel_resident_state + 30
    .equ R_DIRECTION, trel_resident_state + 32
    .equ R_FILE_HANDLE, trel_resident_state + 34
    .equ R_CONTROL_C, trel_resident_state + 36
    .equ R_MOVE, trel_resident_state + 40
    .equ R_EXEC, trel_resident_state + 56
    .equ R_PATH, trel_resident_state + 110
    .equ R_FILE, trel_resident_state + 392
    .equ R_SUM, trel_resident_state + 488
    .equ MEDIUM_FILE, 2

    .globl trel_resident_fail
trel_resident_fail:
    movb $3, %al
trel_resident_ignore:
    iret

    .globl trel_resident_enter
trel_resident_enter:
    call trel_resident_own_stack
    movw $0x3523, %ax
    int $0x21
    movw %bx, R_CONTROL_C
    movw %es, R_CONTROL_C + 2
    pushw %ds
    popw %es
    call trel_resident_ignore_breaks
    movw $0, R_DIRECTION
    call trel_resident_swap_out
    jc .Lnot_swapped
    movw R_HEAP_PARAS, %cx
    jcxz 1f
    movw R_HEAP_SEG, %es
    movb $0x49, %ah
    int $0x21
1:  movw R_PSP_FULL, %cx
    jcxz 2f
    call trel_resident_shrink
    jmp 3f
2:  movw R_IMAGE_SEG, %es
    movb $0x49, %ah
    int $0x21
3:  pushw %ds
    popw %es
    call trel_resident_original_breaks
    movw $R_EXEC, %bx
    movw $R_PATH, %dx
    movw $0x4b00, %ax
    int $0x21
    call trel_resident_own_stack
    call trel_resident_ignore_breaks
    call trel_resident_regain
    movw $.Lno_memory, %dx
    movw $(.Lno_memory_end - .Lno_memory), %cx
    jc .Lcannot_come_back
    movw $1, R_DIRECTION
    call trel_resident_swap_in
    movw $.Llost, %dx
    movw $(.Llost_end - .Llost), %cx
    jc .Lcannot_come_back
    movw $0, R_OUTCOME
    jmp .Lback
.Lnot_swapped:
    movw $1, R_OUTCOME
.Lback:
    call trel_resident_original_breaks
    movw R_IMAGE_SEG, %ax
    movw %ax, %bx
    subw R_RESIDENT_PARAS, %bx
    addw R_DATA_DELTA, %ax
    movl R_SAVED_ESP, %ecx
    movw R_RETURN, %dx
    cli
    movw %ax, %ss
    movl %ecx, %esp
    sti
    movw %ax, %es
    movw %ax, %ds
    pushw %bx
    pushw %dx
    lretw

# The extended memory is freed (DOS does not free it at the end), the swap file erased.
.Lcannot_come_back:
    pushw %dx
    pushw %cx
    cmpw $MEDIUM_FILE, R_MEDIUM
    je 1f
    movb $0x0a, %ah
    movw R_XMS_HANDLE, %dx
    lcallw *R_XMS_ENTRY
    jmp 2f
1:  call trel_resident_erase_file
2:  call trel_resident_original_breaks
    popw %cx
    popw %dx
    movw $2, %bx
    movb $0x40, %ah
    int $0x21
    movw $0x4cfe, %ax
    int $0x21

.Lno_memory: .ascii "Not enough memory to bring the interpreter back\r\n"
.Lno_memory_end:
.Llost: .ascii "The swap file is lost: the interpreter cannot come back\r\n"
.Llost_end:

# Old DOS versions leave SS:SP as the program left them after EXEC.
trel_resident_own_stack:
    popw %dx
    cli
    movw %cs, %ax
    movw %ax, %ss
    movl $trel_resident_stack_top, %esp
    sti
    movw %ax, %ds
    movw %ax, %es
    cld
    jmp *%dx

trel_resident_ignore_breaks:
    movw $0x2523, %ax
    movw $trel_resident_ignore, %dx
    int $0x21
    ret

trel_resident_original_breaks:
    pushw %ds
    ldsw R_CONTROL_C, %dx
    movw $0x2523, %ax
    int $0x21
    popw %ds
    ret

# The PSP's block down to the PSP and the resident part.
trel_resident_shrink:
    movw R_PSP_SEG, %es
    movw R_RESIDENT_PARAS, %bx
    addw $0x10, %bx
    movb $0x4a, %ah
    int $0x21
    pushw %ds
    popw %es
    ret

# The image grows the PSP's block back where it was; when a program stayed resident
# above, it takes a block of its own (from then on). The heap's block follows it.
trel_resident_regain:
    movw R_PSP_FULL, %bx
    testw %bx, %bx
    jz 1f
    movw R_PSP_SEG, %es
    movb $0x4a, %ah
    int $0x21
    jnc 2f
    call trel_resident_shrink
    movw $0, R_PSP_FULL
1:  movw R_IMAGE_PARAS, %bx
    movb $0x48, %ah
    int $0x21
    jc 3f
    movw %ax, R_IMAGE_SEG
2:  movw R_HEAP_PARAS, %bx
    testw %bx, %bx
    jz 3f
    movb $0x48, %ah
    int $0x21
    jc 3f
    movw %ax, R_HEAP_SEG
3:  pushw %ds
    popw %es
    ret

# A file made new (DOSBox's AH=5Ah would take over a file of the name it draws) and
# written whole, or closed and erased with the carry set.
trel_resident_swap_out:
    cmpw $MEDIUM_FILE, R_MEDIUM
    jne trel_resident_move_all
    movw $R_FILE, %dx
    xorw %cx, %cx
    movb $0x5b, %ah
    int $0x21
    jc 1f
    movw %ax, R_FILE_HANDLE
    call trel_resident_sum
    movl %ebx, R_SUM
    call trel_resident_move_all
    pushf
    call trel_resident_close_file
    popf
    jnc 1f
    call trel_resident_erase_file
    stc
1:  ret

# A file read whole, closed and erased; the carry set when it cannot be or when what it
# gave back is not what went out.
trel_resident_swap_in:
    cmpw $MEDIUM_FILE, R_MEDIUM
    jne trel_resident_move_all
    movw $R_FILE, %dx
    movw $0x3d00, %ax
    int $0x21
    jc 1f
    movw %ax, R_FILE_HANDLE
    call trel_resident_move_all
    pushf
    call trel_resident_close_file
    popf
    jc 1f
    call trel_resident_sum
    cmpl R_SUM, %ebx
    stc
    jne 1f
    call trel_resident_erase_file
    clc
1:  ret

# The sum of one double word in every 64 bytes of the image and the heap's block: a swap
# file the program rewrote or replaced gives another one. Samples, not every byte: a
# whole sum would cost more than the file's moves themselves.
trel_resident_sum:
    xorl %ebx, %ebx
    movw R_IMAGE_SEG, %ax
    movw R_IMAGE_PARAS, %cx
    call 1f
    movw R_HEAP_SEG, %ax
    movw R_HEAP_PARAS, %cx
1:  jcxz 3f
    pushw %ds
2:  movw %ax, %ds
    addl 0, %ebx
    addw $4, %ax
    subw $4, %cx
    ja 2b
    popw %ds
3:  ret

trel_resident_close_file:
    movw R_FILE_HANDLE, %bx
    movb $0x3e, %ah
    int $0x21
    ret

trel_resident_erase_file:
    movw $R_FILE, %dx
    movb $0x41, %ah
    int $0x21
    ret

# The image, then the heap's block right after it in the swap space.
trel_resident_move_all:
    movw R_IMAGE_SEG, %ax
    movw R_IMAGE_PARAS, %cx
    xorl %edx, %edx
    call trel_resident_move_region
    jc 1f
    movw R_HEAP_PARAS, %cx
    jcxz 1f
    movw R_HEAP_SEG, %ax
    movzwl R_IMAGE_PARAS, %edx
    shll $4, %edx
    call trel_resident_move_region
1:  ret

# AX:0, CX paragraphs, to or from the swap space at EDX (a file: where it stands).
trel_resident_move_region:
    cmpw $MEDIUM_FILE, R_MEDIUM
    je trel_resident_file_region
    movzwl %cx, %ecx
    shll $4, %ecx
    movl %ecx, R_MOVE
    movzwl %ax, %eax
    shll $16, %eax
    movw R_XMS_HANDLE, %bx
    cmpw $0, R_DIRECTION
    jne 1f
    movw $0, R_MOVE + 4
    movl %eax, R_MOVE + 6
    movw %bx, R_MOVE + 10
    movl %edx, R_MOVE + 12
    jmp 2f
1:  movw %bx, R_MOVE + 4
    movl %edx, R_MOVE + 6
    movw $0, R_MOVE + 10
    movl %eax, R_MOVE + 12
2:  movw $R_MOVE, %si
    movb $0x0b, %ah
    lcallw *R_XMS_ENTRY
    cmpw $1, %ax
    jne 3f
    clc
    ret
3:  stc
    ret

# In steps of 32 KiB; a short read or write fails as an error does.
trel_resident_file_region:
    movw R_FILE_HANDLE, %bx
    movb $0x40, %dl
    cmpw $0, R_DIRECTION
    je 1f
    movb $0x3f, %dl
1:  pushw %ds
    movw %ax, %di
2:  jcxz 6f
    movw %cx, %si
    cmpw $0x800, %si
    jbe 3f
    movw $0x800, %si
3:  movw %si, %bp
    shlw $4, %bp
    pushw %cx
    pushw %dx
    movb %dl, %ah
    movw %bp, %cx
    movw %di, %ds
    xorw %dx, %dx
    int $0x21
    popw %dx
    popw %cx
    jc 5f
    cmpw %bp, %ax
    jne 4f
    addw %si, %di
    subw %si, %cx
    jmp 2b
4:  stc
5:  popw %ds
    ret
6:  clc
    popw %ds
    ret
    .code16gcc
    .text
)");
