//! The call into C++. These types mirror boundary.h and tokens.h, which explain their fields.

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

#[repr(C)]
struct Slice<T> {
    data: *const T,
    size: usize,
}

impl<T> Slice<T> {
    fn of(elements: &[T]) -> Self {
        Self { data: elements.as_ptr(), size: elements.len() }
    }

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
struct Tokens {
    tokens: Slice<Token>,
    text: Slice<u8>,
}

/// The result of one call. C++ keeps what it points to until it is dropped.
#[repr(C)]
pub struct Expansion {
    output: Tokens,
    failure: Slice<u8>,
    storage: *mut c_void,
}

const _: () = assert!(size_of::<Token>() == 24);
const _: () = assert!(size_of::<Expansion>() == 7 * size_of::<usize>());

extern "C" {
    fn quelm_plyset_expand(item: Tokens) -> Expansion;
    fn quelm_plyset_release(storage: *mut c_void);
}

/// # Safety
/// The text of every token must lie within `text`.
pub unsafe fn expand(tokens: &[Token], text: &str) -> Expansion {
    quelm_plyset_expand(Tokens { tokens: Slice::of(tokens), text: Slice::of(text.as_bytes()) })
}

impl Expansion {
    /// The output's tokens and their text, or the message of a failure.
    pub fn result(&self) -> Result<(&[Token], &str), String> {
        // SAFETY: all three point into the storage, which lives as long as `self`, or are static.
        // C++ writes only valid enumerators into a token.
        let (tokens, text, failure) =
            unsafe { (self.output.tokens.get(), self.output.text.get(), self.failure.get()) };
        if !self.failure.data.is_null() {
            return Err(String::from_utf8_lossy(failure).into_owned());
        }
        Ok((tokens, std::str::from_utf8(text).map_err(|error| error.to_string())?))
    }
}

impl Drop for Expansion {
    fn drop(&mut self) {
        // SAFETY: the pointer came from `quelm_plyset_expand`, and is released only here.
        unsafe { quelm_plyset_release(self.storage) }
    }
}
