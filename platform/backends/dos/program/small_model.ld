/* A small-model MZ executable: a 32-byte header without relocations, the code in its
   own segment (offsets from 0, the resident part first: what stays in memory while the
   interpreter has swapped the rest out, its state and stack kept out of the file), then one data segment (offsets from 0) holding the
   read-only data, constructors, data, .bss and, up to its end, the stack. The loader
   sets SS to the data segment; the entry copies it into DS and ES. The link gives an
   ELF file, whose sections objcopy lays out by their load addresses. */
ENTRY(trel_entry)

/* A program linked with --defsym=__stack_request=N has a stack of N bytes after its
   .bss, its data segment ending there, and asks DOS for exactly that much memory; any
   other has the whole 64 KiB data segment, the stack taking the rest of it. */
__header_size = 32;
PROVIDE(__stack_request = 0);
/* A program with a resident part starts where the image is moved into place. */
PROVIDE(trel_image_start = trel_entry);

SECTIONS
{
  .header 0 : AT(0)
  {
    SHORT(0x5a4d)
    SHORT(__file_size % 512)
    SHORT((__file_size + 511) / 512)
    SHORT(0)                              /* relocations */
    SHORT(__header_size / 16)
    SHORT(__memory_request)               /* least paragraphs beyond the image */
    SHORT(__stack_request != 0 ? __memory_request : 0xffff)
    SHORT(__code_size / 16)               /* SS: the data segment */
    SHORT(__stack_top)
    SHORT(0)
    SHORT(trel_image_start)
    SHORT(0)                              /* CS */
    SHORT(0x1c)
    SHORT(0)
    . = __header_size;
  }

  .text 0 : AT(__header_size)
  {
    KEEP(*(.text.resident.start))
    *(.text.resident .text.resident.*)
    . = ALIGN(16);
  }
  __resident_code_end = .;
  /* The resident part's state and stack: memory, not bytes of the file. The image after
     it is loaded right behind the resident code; trel_image_start moves it up. */
  .resident.room __resident_code_end (NOLOAD) :
  {
    *(.resident.room)
    . = ALIGN(16);
  }
  __resident_end = .;
  __resident_room = __resident_end - __resident_code_end;
  .text.image __resident_end : AT(__header_size + __resident_code_end)
  {
    *(.text.entry)
    *(.text .text.*)
    . = ALIGN(16);
  }
  __code_size = .;
  __code_file_size = __code_size - __resident_room;
  __resident_paragraphs = __resident_end / 16;
  __resident_code_paragraphs = __resident_code_end / 16;
  __resident_room_paragraphs = __resident_room / 16;

  .data 0 : AT(__header_size + __code_file_size)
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
  __file_size = __header_size + __code_file_size + __data_file_size;
  /* What trel_image_start moves: the code after the room and the data in the file. */
  __image_moved = __code_size - __resident_end + __data_file_size;
  __image_moved_dwords = __image_moved / 4;

  .bss __data_file_size (NOLOAD) :
  {
    __bss_start = .;
    *(.bss .bss.*)
    *(COMMON)
    . = ALIGN(2);
    __bss_end = .;
  }
  __stack_top = __stack_request != 0 ? __bss_end + __stack_request : 0xfff0;
  __segment_end = __stack_request != 0 ? ALIGN(__stack_top, 16) : 0x10000;
  __segment_paragraphs = __segment_end / 16;
  __memory_request = (__segment_end - __data_file_size + __resident_room) / 16;
  __stack_size = __stack_top - __bss_end;
  ASSERT(__code_size <= 0x10000, "the code does not fit one segment")
  ASSERT(__resident_room == 0 || __image_moved <= 0xfff0, "the image to move up passes 64 KiB")
  ASSERT(__stack_top <= 0xfff0, "the data and the stack do not fit one segment")
  ASSERT(__stack_request != 0 || __stack_size >= 4096,
         "the data leave less than 4 KiB of stack in the data segment")

  /DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) *(.debug*) *(.gnu*) }
}
