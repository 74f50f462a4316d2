//! The call into C++. These types mirror boundary.h, tokens.h and code.h, which explain them.

use std::ffi::c_void;
use std::mem::size_of;

#[repr(u8)]
#[derive(Clone, Copy, Default)]
pub enum TokenKind {
    #[default]
    Ident,
    Punct,
    Literal,
    Open,
    Close,
}

#[repr(u8)]
#[derive(Clone, Copy, Default)]
pub enum Spacing {
    #[default]
    Alone,
    Joint,
}

#[repr(u8)]
#[derive(Clone, Copy, Default)]
pub enum Delimiter {
    #[default]
    Parenthesis,
    Brace,
    Bracket,
    Invisible,
}

#[repr(C)]
#[derive(Default)]
pub struct Token {
    pub kind: TokenKind,
    pub spacing: Spacing,
    pub delimiter: Delimiter,
    pub span: u32,
    pub open_span: u32,
    pub origin: u32,
    pub text_start: u32,
    pub length: u32,
}

/// The operations in an expansion's code.
pub mod op {
    pub const SET_SPAN: u8 = 0;
    pub const ORIGINAL: u8 = 1;
    pub const IDENT: u8 = 2;
    pub const PUNCT: u8 = 3;
    pub const JOINT_PUNCT: u8 = 4;
    pub const OPEN: u8 = 5;
    pub const CLOSE: u8 = 6;
    pub const INTEGER: u8 = 7;
    pub const USIZE: u8 = 8;
    pub const U64: u8 = 9;
    pub const STRING: u8 = 10;
}

#[repr(C)]
struct Slice<T> {
    data: *const T,
    size: usize,
}

impl<T> Slice<T> {
    /// # Safety
    /// The elements must stay alive and unchanged for as long as `self` is borrowed.
    unsafe fn get(&self) -> &[T] {
        if self.size == 0 {
            return &[];
        }
        std::slice::from_raw_parts(self.data, self.size)
    }
}

#[repr(C)]
struct Item {
    tokens: Slice<Token>,
    text: *const u8,
}

/// The result of one call. C++ keeps what it points to until it is dropped.
#[repr(C)]
pub struct Expansion {
    code: Slice<u8>,
    failure: Slice<u8>,
    storage: *mut c_void,
}

const _: () = assert!(size_of::<Token>() == 24);
const _: () = assert!(size_of::<Item>() == 3 * size_of::<usize>());
const _: () = assert!(size_of::<Expansion>() == 5 * size_of::<usize>());

extern "C" {
    fn quelm_plyset_expand(item: Item) -> Expansion;
    fn quelm_plyset_release(storage: *mut c_void);
}

/// # Safety
/// The text of every token must lie within `text`.
pub unsafe fn expand(tokens: &[Token], text: &str) -> Expansion {
    quelm_plyset_expand(Item {
        tokens: Slice { data: tokens.as_ptr(), size: tokens.len() },
        text: text.as_ptr(),
    })
}

impl Expansion {
    /// The code of the output, or the message of a failure.
    pub fn result(&self) -> Result<&[u8], String> {
        // SAFETY: each is empty, static or in the storage, which lives as long as `self`.
        let (code, failure) = unsafe { (self.code.get(), self.failure.get()) };
        if self.failure.data.is_null() {
            Ok(code)
        } else {
            Err(String::from_utf8_lossy(failure).into_owned())
        }
    }
}

impl Drop for Expansion {
    fn drop(&mut self) {
        // SAFETY: the pointer came from `quelm_plyset_expand`, and is released only here.
        unsafe { quelm_plyset_release(self.storage) }
    }
}
