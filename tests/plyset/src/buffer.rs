use crate::traits::{CreateFrom, ReadFrom, ShaderType, WriteInto};

pub trait BufferMut: AsMut<[u8]> {}
impl<B: AsMut<[u8]>> BufferMut for B {}

pub trait BufferRef: AsRef<[u8]> {}
impl<B: AsRef<[u8]>> BufferRef for B {}

#[derive(Default)]
pub struct Context {
    /// The length of the runtime-sized array, once it is known.
    pub rts_array_length: Option<u32>,
}

pub struct Writer<B> {
    pub ctx: Context,
    buffer: B,
    position: usize,
}

impl<B: BufferMut> Writer<B> {
    /// Panics beyond the end of the buffer, so that a wrong size shows.
    pub fn advance(&mut self, bytes: usize) {
        self.position += bytes;
        assert!(self.position <= self.buffer.as_mut().len(), "the buffer is too short");
    }

    pub(crate) fn put(&mut self, word: [u8; 4]) {
        self.buffer.as_mut()[self.position..][..4].copy_from_slice(&word);
        self.advance(4);
    }
}

pub struct Reader<B> {
    pub(crate) ctx: Context,
    buffer: B,
    position: usize,
}

impl<B: BufferRef> Reader<B> {
    pub fn advance(&mut self, bytes: usize) {
        self.position += bytes;
    }

    pub(crate) fn remaining(&self) -> usize {
        self.buffer.as_ref().len() - self.position
    }

    pub(crate) fn take(&mut self) -> [u8; 4] {
        let word = self.buffer.as_ref()[self.position..][..4].try_into().expect("four bytes");
        self.advance(4);
        word
    }
}

/// The bytes of `value`, in a buffer of its `size`. Padding is zero.
pub fn write<T: ShaderType + WriteInto>(value: &T) -> Vec<u8> {
    let buffer = vec![0; value.size().get() as usize];
    let mut writer = Writer { ctx: Context::default(), buffer, position: 0 };
    value.write_into(&mut writer);
    writer.buffer
}

/// Reads `buffer` into an existing value.
pub fn read<T: ReadFrom>(value: &mut T, buffer: &[u8]) {
    value.read_from(&mut Reader { ctx: Context::default(), buffer, position: 0 });
}

/// Makes a new value from `buffer`.
pub fn create<T: CreateFrom>(buffer: &[u8]) -> T {
    T::create_from(&mut Reader { ctx: Context::default(), buffer, position: 0 })
}
