// The entry of every DOS program: segments, stack, .bss, memory block and static
// constructors set up before main, then its return value as the exit code, through
// ExitProgram, which gives back the break vectors.
#include <cstdint>

extern "C" {
// The PSP segment, kept for the command tail, memory and programs started later.
uint16_t trelPspSegment;
// PSP:80h to FFh as at entry (the length, the tail, its CR): the PSP keeps it in the
// default DTA, which DOS may overwrite later.
uint8_t trelCommandLine[128];
int main(int argumentCount, char** arguments);
// main's value ends the program as ExitProgram does (program_end.cpp).
[[noreturn]] __attribute__((regparm(0))) void trel_end_program(int code);
}

// At entry DS = ES = PSP and SS:SP come from the header (SS is the data segment). The
// upper halves of ESP and EBP hold what the previous program left; memory above the
// image holds its bytes. The command line is copied before anything can overwrite it.
// The block is shrunk to the data segment's end so that programs can be started.
// main's two arguments are zeros, in EAX and EDX (-mregparm=3) and on the stack alike.
asm(R"(
    .section .text.entry,"ax",@progbits
    .code16
    .globl trel_entry
trel_entry:
    movw %ss, %ax
    movw %ax, %ds
    movw %es, %dx
    movw %ax, %es
    movl $__stack_top, %esp
    xorl %ebp, %ebp
    cld
    movw $__bss_start, %di
    movw $__bss_end, %cx
    subw %di, %cx
    xorb %al, %al
    rep stosb
    movw $trelCommandLine, %di
    movw $0x80, %si
    movw $128, %cx
    pushw %ds
    movw %dx, %ds
    rep movsb
    popw %ds
    movw %dx, trelPspSegment
    movw %dx, %es
    movw %ds, %bx
    addw $__segment_paragraphs, %bx
    subw %dx, %bx
    movb $0x4a, %ah
    int $0x21
    movw %ds, %ax
    movw %ax, %es
    movw $__init_array_start, %si
1:  cmpw $__init_array_end, %si
    jae 2f
    pushw %si
    movl (%si), %eax
    calll *%eax
    popw %si
    addw $4, %si
    jmp 1b
2:  xorl %eax, %eax
    xorl %edx, %edx
    pushl $0
    pushl $0
    calll main
    pushl %eax
    calll trel_end_program
    .code16gcc
    .text
)");
