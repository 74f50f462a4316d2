use std::num::NonZeroU64;

#[derive(Clone, Copy)]
pub struct AlignmentValue(u64);

impl AlignmentValue {
    pub const fn new(alignment: u64) -> Self {
        assert!(alignment.is_power_of_two());
        Self(alignment)
    }

    pub const fn max<const N: usize>(alignments: [Self; N]) -> Self {
        let (mut largest, mut i) = (1, 0);
        while i < N {
            if alignments[i].0 > largest {
                largest = alignments[i].0;
            }
            i += 1;
        }
        Self(largest)
    }

    pub const fn get(self) -> u64 {
        self.0
    }

    pub const fn round_up(self, offset: u64) -> u64 {
        offset.next_multiple_of(self.0)
    }

    pub const fn padding_needed_for(self, offset: u64) -> u64 {
        self.round_up(offset) - offset
    }

    pub const fn is_aligned(self, offset: u64) -> bool {
        self.round_up(offset) == offset
    }
}

#[derive(Clone, Copy)]
pub struct SizeValue(pub NonZeroU64);

impl SizeValue {
    pub const fn new(size: u64) -> Self {
        Self(NonZeroU64::new(size).expect("a size is never zero"))
    }

    pub const fn get(self) -> u64 {
        self.0.get()
    }
}

#[derive(Clone, Copy)]
pub struct Metadata<Extra> {
    pub alignment: AlignmentValue,
    /// True of structs and arrays, which a uniform buffer aligns to at least 16 bytes.
    pub has_uniform_min_alignment: bool,
    pub min_size: SizeValue,
    pub is_pod: bool,
    pub extra: Extra,
}

impl<Extra> Metadata<Extra> {
    pub const fn alignment(&self) -> AlignmentValue {
        self.alignment
    }

    pub const fn min_size(&self) -> SizeValue {
        self.min_size
    }

    pub const fn uniform_min_alignment(&self) -> Option<AlignmentValue> {
        if self.has_uniform_min_alignment {
            Some(AlignmentValue::max([self.alignment, AlignmentValue::new(16)]))
        } else {
            None
        }
    }
}

#[derive(Clone, Copy)]
pub struct StructMetadata<const N: usize> {
    pub offsets: [u64; N],
    pub paddings: [u64; N],
}

impl<const N: usize> Metadata<StructMetadata<N>> {
    pub const fn offset(&self, i: usize) -> u64 {
        self.extra.offsets[i]
    }

    pub const fn padding(&self, i: usize) -> u64 {
        self.extra.paddings[i]
    }

    pub const fn last_offset(&self) -> u64 {
        self.offset(N - 1)
    }
}
