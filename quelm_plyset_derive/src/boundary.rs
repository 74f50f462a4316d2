//! The call into C++. These declarations mirror boundary.h, which explains their fields.

use std::ffi::c_void;
use std::mem::size_of;

#[repr(C)]
pub struct Slice<T> {
    data: *const T,
    size: usize,
}

impl<T> Slice<T> {
    fn of(elements: &[T]) -> Self {
        Self { data: elements.as_ptr(), size: elements.len() }
    }

    /// # Safety
    /// The elements must be alive and unchanged for as long as `self` is borrowed.
    unsafe fn get(&self) -> &[T] {
        if self.size == 0 {
            return &[];
        }
        std::slice::from_raw_parts(self.data, self.size)
    }
}

#[repr(u8)]
#[derive(Clone, Copy)]
#[allow(dead_code, reason = "the output's kinds are only made in C++")]
pub enum Kind {
    Ident,
    Punct,
    JointPunct,
    Literal,
    Parenthesis,
    Brace,
    Bracket,
    Invisible,
    Close,
    Original,
    Integer,
    Usize,
    U64,
    String,
}

#[repr(C)]
pub struct InputToken<Text> {
    pub kind: Kind,
    pub span: u32,
    pub open_span: u32,
    pub origin: u32,
    pub text: Text,
}

#[repr(C)]
#[derive(Clone, Copy)]
pub struct OutputToken {
    pub kind: Kind,
    pub span: u32,
    pub value: u32,
}

/// The answer to one call. C++ owns what it points to, until it is dropped.
#[repr(C)]
pub struct Expansion {
    tokens: Slice<OutputToken>,
    texts: Slice<Slice<u8>>,
    failure: Slice<u8>,
    storage: *mut c_void,
}

const _: () = assert!(size_of::<InputToken<Slice<u8>>>() == 16 + 2 * size_of::<usize>());
const _: () = assert!(size_of::<OutputToken>() == 12);
const _: () = assert!(size_of::<Expansion>() == 7 * size_of::<usize>());

extern "C" {
    fn quelm_plyset_expand(item: Slice<InputToken<Slice<u8>>>) -> Expansion;
    fn quelm_plyset_release(storage: *mut c_void);
}

pub fn expand(item: &[InputToken<String>]) -> Expansion {
    let lend = |token: &InputToken<String>| InputToken {
        kind: token.kind,
        span: token.span,
        open_span: token.open_span,
        origin: token.origin,
        text: Slice::of(token.text.as_bytes()),
    };
    let lent: Vec<_> = item.iter().map(lend).collect();
    // SAFETY: `lent` and the texts in `item` outlive the call, which keeps neither and is noexcept.
    unsafe { quelm_plyset_expand(Slice::of(&lent)) }
}

impl Expansion {
    pub fn tokens(&self) -> &[OutputToken] {
        // SAFETY: the storage lives as long as `self`, and C++ writes only valid kinds.
        unsafe { self.tokens.get() }
    }

    pub fn texts(&self) -> Vec<&str> {
        // SAFETY: the storage lives as long as `self`.
        let bytes = unsafe { self.texts.get().iter().map(|text| text.get()) };
        bytes.map(|text| std::str::from_utf8(text).expect("tokens are UTF-8")).collect()
    }

    pub fn failure(&self) -> Option<String> {
        // SAFETY: the message is static or in the storage, which lives as long as `self`.
        let message = unsafe { self.failure.get() };
        (!self.failure.data.is_null()).then(|| String::from_utf8_lossy(message).into_owned())
    }
}

impl Drop for Expansion {
    fn drop(&mut self) {
        // SAFETY: the pointer came from `quelm_plyset_expand`, and is released only here.
        unsafe { quelm_plyset_release(self.storage) }
    }
}
