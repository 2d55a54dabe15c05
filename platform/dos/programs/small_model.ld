/* A small-model MZ executable: a 32-byte header without relocations, the code in its
   own segment (offsets from 0), then one data segment (offsets from 0) holding the
   read-only data, constructors, data, .bss and, up to its end, the stack. The loader
   sets SS to the data segment; the entry copies it into DS and ES. The link gives an
   ELF file, whose sections objcopy lays out by their load addresses. */
ENTRY(trel_entry)

__header_size = 32;
__segment_end = 0x10000;

SECTIONS
{
  .header 0 : AT(0)
  {
    SHORT(0x5a4d)
    SHORT(__file_size % 512)
    SHORT((__file_size + 511) / 512)
    SHORT(0)                              /* relocations */
    SHORT(__header_size / 16)
    SHORT((__segment_end - __data_file_size) / 16)
    SHORT(0xffff)
    SHORT(__code_size / 16)               /* SS: the data segment */
    SHORT(__stack_top)
    SHORT(0)
    SHORT(trel_entry)
    SHORT(0)                              /* CS */
    SHORT(0x1c)
    SHORT(0)
    . = __header_size;
  }

  .text 0 : AT(__header_size)
  {
    *(.text.entry)
    *(.text .text.*)
    . = ALIGN(16);
  }
  __code_size = SIZEOF(.text);

  .data 0 : AT(__header_size + __code_size)
  {
    *(.rodata .rodata.*)
    . = ALIGN(4);
    __init_array_start = .;
    KEEP(*(SORT(.init_array.*)))
    KEEP(*(.init_array .ctors))
    __init_array_end = .;
    *(.data .data.*)
    . = ALIGN(16);
  }
  __data_file_size = SIZEOF(.data);
  __file_size = __header_size + __code_size + __data_file_size;

  .bss __data_file_size (NOLOAD) :
  {
    __bss_start = .;
    *(.bss .bss.*)
    *(COMMON)
    . = ALIGN(2);
    __bss_end = .;
  }
  __stack_top = 0xfff0;
  __stack_size = __stack_top - __bss_end;
  ASSERT(__code_size <= 0x10000, "the code does not fit one segment")
  ASSERT(__stack_size >= 4096, "the data leave less than 4 KiB of stack in the data segment")

  /DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) *(.debug*) *(.gnu*) }
}
