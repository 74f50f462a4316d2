//! Carries the compiler's tokens to C++.

use std::fmt::{Display, Write};

use proc_macro::{Delimiter, Spacing, Span, TokenStream, TokenTree};

use crate::boundary::{self, Expansion, Token, TokenKind};

/// The item as plain data, with the compiler's own values that the data refers to by index.
#[derive(Default)]
pub struct Input {
    tokens: Vec<Token>,
    text: String,
    /// The first is the call site.
    pub spans: Vec<Span>,
    /// Counted from 1: origin 0 is a generated token.
    pub originals: Vec<TokenTree>,
}

impl Input {
    pub fn flatten(item: TokenStream) -> Self {
        let mut input = Self { spans: vec![Span::call_site()], ..Self::default() };
        // A stack in place of recursion, since the user decides how deep the item goes.
        let mut open_groups = vec![];
        let mut trees = item.into_iter();
        loop {
            if let Some(tree) = trees.next() {
                if let TokenTree::Group(group) = &tree {
                    let outer = std::mem::replace(&mut trees, group.stream().into_iter());
                    open_groups.push((outer, group.span_close()));
                }
                input.add_tree(tree);
            } else if let Some((outer, span_close)) = open_groups.pop() {
                trees = outer;
                let span = input.add_span(span_close);
                input.tokens.push(Token { kind: TokenKind::Close, span, ..Token::default() });
            } else {
                return input;
            }
        }
    }

    pub fn expand(&self) -> Expansion {
        // SAFETY: only `leaf` gives a token a text, which is the range that it added to `self.text`.
        unsafe { boundary::expand(&self.tokens, &self.text) }
    }

    fn add_tree(&mut self, tree: TokenTree) {
        let token = match &tree {
            TokenTree::Ident(ident) => self.leaf(TokenKind::Ident, ident),
            TokenTree::Literal(literal) => self.leaf(TokenKind::Literal, literal),
            TokenTree::Punct(punct) => Token {
                spacing: match punct.spacing() {
                    Spacing::Alone => boundary::Spacing::Alone,
                    Spacing::Joint => boundary::Spacing::Joint,
                },
                ..self.leaf(TokenKind::Punct, punct)
            },
            TokenTree::Group(group) => Token {
                kind: TokenKind::Open,
                delimiter: match group.delimiter() {
                    Delimiter::Parenthesis => boundary::Delimiter::Parenthesis,
                    Delimiter::Brace => boundary::Delimiter::Brace,
                    Delimiter::Bracket => boundary::Delimiter::Bracket,
                    Delimiter::None => boundary::Delimiter::Invisible,
                },
                open_span: self.add_span(group.span_open()),
                ..Token::default()
            },
        };
        let span = self.add_span(tree.span());
        self.originals.push(tree);
        self.tokens.push(Token { span, origin: self.originals.len() as u32, ..token });
    }

    fn leaf(&mut self, kind: TokenKind, text: &dyn Display) -> Token {
        let text_start = self.text.len() as u32;
        write!(self.text, "{text}").expect("a string takes any text");
        let text_end = u32::try_from(self.text.len()).expect("an item is shorter than 4 GiB");
        Token { kind, text_start, length: text_end - text_start, ..Token::default() }
    }

    fn add_span(&mut self, span: Span) -> u32 {
        self.spans.push(span);
        self.spans.len() as u32 - 1
    }
}
