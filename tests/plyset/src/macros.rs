/// Like `assert!`, with a message of strings and `u64`s that also works in constant evaluation.
#[macro_export]
macro_rules! concat_assert {
    ($condition:expr, $($piece:expr),+) => {
        if !$condition {
            let mut message = $crate::private::Message::EMPTY;
            $($crate::private::Piece($piece).append_to(&mut message);)+
            ::core::panic!("{}", message.as_str());
        }
    };
}

/// Builds a struct from the locals that are named like its fields.
#[macro_export]
macro_rules! build_struct {
    ($name:ident, $($field:ident),+) => {
        $name { $($field),+ }
    };
}

pub const fn consume_zsts<const N: usize>(_: [(); N]) {}

pub struct Message {
    bytes: [u8; 512],
    len: usize,
}

impl Message {
    pub const EMPTY: Self = Self { bytes: [0; 512], len: 0 };

    const fn push(&mut self, byte: u8) {
        self.bytes[self.len] = byte;
        self.len += 1;
    }

    pub const fn as_str(&self) -> &str {
        match std::str::from_utf8(self.bytes.split_at(self.len).0) {
            Ok(text) => text,
            Err(_) => unreachable!(),
        }
    }
}

/// Picks a method by the piece's type, as a trait cannot in constant evaluation.
pub struct Piece<T>(pub T);

impl Piece<&str> {
    pub const fn append_to(self, message: &mut Message) {
        let mut i = 0;
        while i < self.0.len() {
            message.push(self.0.as_bytes()[i]);
            i += 1;
        }
    }
}

impl Piece<u64> {
    pub const fn append_to(self, message: &mut Message) {
        if self.0 >= 10 {
            Piece(self.0 / 10).append_to(message);
        }
        message.push(b'0' + (self.0 % 10) as u8);
    }
}
