//! Makes the compiler's tokens from the code that C++ gives back.
//!
//! This runs for every token of the output, and cargo builds macros unoptimised: hence the plain
//! indexing where an iterator adaptor would cost a call or three.

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

use crate::boundary::op;
use crate::input::Input;

/// In the order of `boundary::Delimiter`.
const DELIMITERS: [Delimiter; 4] =
    [Delimiter::Parenthesis, Delimiter::Brace, Delimiter::Bracket, Delimiter::None];

const CALL_SITE: usize = 0;

/// A long group goes to the compiler in batches, which keeps the buffers on the way small.
const BATCH_BYTES: usize = 4096;

pub fn build(code: &[u8], input: &Input) -> TokenStream {
    let (spans, originals) = (&input.spans, &input.originals);
    Builder { code, position: 0, span: CALL_SITE, spans, originals }.stream()
}

struct Builder<'a> {
    code: &'a [u8],
    position: usize,
    span: usize,
    spans: &'a [Span],
    originals: &'a [TokenTree],
}

impl<'a> Builder<'a> {
    /// The trees up to the end of the current group. This recurses only as deep as the templates
    /// go, because the user's groups come back whole.
    fn stream(&mut self) -> TokenStream {
        let mut stream = TokenStream::new();
        while self.has_tree() {
            stream.extend(Batch { end: self.position + BATCH_BYTES, builder: self });
        }
        stream
    }

    #[inline(always)]
    fn has_tree(&mut self) -> bool {
        while self.position < self.code.len() {
            if self.code[self.position] != op::SET_SPAN {
                return self.code[self.position] != op::CLOSE;
            }
            self.position += 1;
            self.span = self.u32() as usize;
        }
        false
    }

    #[inline(always)]
    fn tree(&mut self) -> TokenTree {
        match self.byte() {
            op::JOINT_PUNCT => TokenTree::Punct(self.punct(Spacing::Joint)),
            op::PUNCT => TokenTree::Punct(self.punct(Spacing::Alone)),
            op::IDENT => TokenTree::Ident(Ident::new(self.text(), self.spans[self.span])),
            op::ORIGINAL => self.originals[self.u32() as usize - 1].clone(),
            op::OPEN => TokenTree::Group(self.group()),
            literal => TokenTree::Literal(self.literal(literal)),
        }
    }

    #[inline(always)]
    fn punct(&mut self, spacing: Spacing) -> Punct {
        let mut punct = Punct::new(self.byte() as char, spacing);
        if self.span != CALL_SITE {
            punct.set_span(self.spans[self.span]);
        }
        punct
    }

    fn literal(&mut self, operation: u8) -> Literal {
        let mut literal = match operation {
            op::INTEGER => Literal::u32_unsuffixed(self.u32()),
            op::USIZE => Literal::usize_suffixed(self.u32() as usize),
            op::U64 => Literal::u64_suffixed(self.u32().into()),
            op::STRING => Literal::string(self.text()),
            _ => unreachable!("operation {operation} makes no token"),
        };
        literal.set_span(self.spans[self.span]);
        literal
    }

    fn group(&mut self) -> Group {
        let span = self.spans[self.span];
        let mut group = Group::new(DELIMITERS[self.byte() as usize], self.stream());
        group.set_span(span);
        assert!(self.byte() == op::CLOSE);
        group
    }

    #[inline(always)]
    fn byte(&mut self) -> u8 {
        self.position += 1;
        self.code[self.position - 1]
    }

    #[inline(always)]
    fn u32(&mut self) -> u32 {
        let (code, at) = (self.code, self.position);
        self.position += 4;
        u32::from_ne_bytes([code[at], code[at + 1], code[at + 2], code[at + 3]])
    }

    #[inline(always)]
    fn text(&mut self) -> &'a str {
        let length = self.u32() as usize;
        self.position += length;
        match std::str::from_utf8(&self.code[self.position - length..self.position]) {
            Ok(text) => text,
            Err(error) => unreachable!("{error}"),
        }
    }
}

/// The trees of the current group that start before `end`.
struct Batch<'a, 'b> {
    builder: &'b mut Builder<'a>,
    end: usize,
}

impl Batch<'_, '_> {
    #[inline(always)]
    fn has_tree(&mut self) -> bool {
        self.builder.position < self.end && self.builder.has_tree()
    }
}

impl Iterator for Batch<'_, '_> {
    type Item = TokenTree;

    fn next(&mut self) -> Option<TokenTree> {
        self.has_tree().then(|| self.builder.tree())
    }

    /// What `TokenStream::extend` calls; the default goes through several layers to `next`.
    fn for_each<F: FnMut(TokenTree)>(mut self, mut consume: F) {
        while self.has_tree() {
            consume(self.builder.tree());
        }
    }
}
