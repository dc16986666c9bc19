// The lookup's two tables: the set-up for each calling screen and the
// hand-back rows. Most of their rows serve screens of the suite's other
// programs; they stay here so that a caller or receiver added later finds
// its row.
#include "produtos/consulta_produto.h"

namespace korv {

namespace {

// How a row settles trade or service: Chamador copies the caller's choice, Comercio and Servico
// force one, and Inalterada leaves the default of PedidoConsultaProduto.
enum class Classe { Chamador, Comercio, Servico, Inalterada };

// One calling screen's set-up. `tela` is the key, compared whole, and `operacao` is the name that
// the hand-back table is later searched with, so changing it here can cut the link to its row
// there.
struct LinhaPreparo {
    const char *tela;
    const char *operacao;  // nullptr: LBLOPERACAO is left as it is
    const char *te;        // nullptr: the caller's own stock kind
    Classe classe;
    // Copied unchanged to PedidoConsultaProduto::travado.
    bool travado;
};

// For a screen whose operation has the same name as the screen itself: stock kind "1", the
// caller's class, and locked. PADRAO("CRIAR OS") stands for {"CRIAR OS", "CRIAR OS", "1",
// Classe::Chamador, true}.
#define PADRAO(t) {t, t, "1", Classe::Chamador, true}
// The same as PADRAO except that `travado` is false.
#define LIVRE(t) {t, t, "1", Classe::Chamador, false}

// In the order the display names are compared.
const LinhaPreparo PREPARO[] = {
    {"RELATORIO DEREC", "RELATORIOS DEREC", "1", Classe::Chamador, false},
    {"CSTA DO TECNICO", "CSTA DO TECNICO", "3", Classe::Chamador, true},
    {"RELATORIO DO TECNICO", "RELATORIO DO TECNICO", "3", Classe::Chamador, true},
    {"RELATORIO PECA SERVIÇO", "RELATORIO PEÇA SERVIÇO", "3", Classe::Comercio, true},
    {"RELATORIO PECA SERVIÇOSERV", "RELATORIO PEÇA SERVIÇO1", "3", Classe::Servico, true},
    {"FATURAMENTO SERVICO", "FATURAMENTO SERVICO", "3", Classe::Servico, true},
    {"TRANSFERENCIA DE ESTOQUE", "TRANSFERENCIA DE ESTOQUE", nullptr, Classe::Comercio, true},
    {"CADASTRO RELPNCLIFAMILIA", "CADASTRO RELPNFAMILIA", nullptr, Classe::Chamador, true},
    {"RELATORIO TECNICO", "RELATORIO TECNICO", "3", Classe::Chamador, true},
    {"RELATORIO CTRLEPF", "RELATORIO CTRLEPF", "3", Classe::Chamador, true},
    {"CSTA CTRLEPF", "CSTA CTRLEPF", "3", Classe::Inalterada, false},
    PADRAO("RELATORIO COMPRA"),
    {"CSTA COMPRA", "CONSULTA COMPRA", "1", Classe::Chamador, true},
    {"CSTA DMA", "CONSULTA DMA", "1", Classe::Chamador, true},
    PADRAO("CSTA PROCESSOS COMPRA"),
    PADRAO("RELATORIO DMA"),
    PADRAO("RELATORIO VENDA"),
    PADRAO("STATUS PEDIDO"),
    PADRAO("RELATORIO LOCACAO"),
    PADRAO("CSTA GERAL VENDA"),
    PADRAO("CSTA LOCACAO"),
    PADRAO("CSTA VENDA PDCIA"),
    PADRAO("CSTA LOCAÇÃO"),
    PADRAO("RELATORIO FIN OCC"),
    PADRAO("RELATORIO FIN OCF"),
    PADRAO("RELATORIO FIN GERAL"),
    PADRAO("RELATORIOS QVT"),
    PADRAO("CONSULTA QVT"),
    {"CSTA RELESTOQUE", nullptr, "1", Classe::Inalterada, false},
    {"RMR ESTOQUE", "RMR ESTOQUE", "1", Classe::Inalterada, false},
    {"FICHA TECNICA", nullptr, "1", Classe::Inalterada, false},
    PADRAO("RELATORIO ESTOQUE"),
    PADRAO("CADASTRO CODIGO FILHO"),
    PADRAO("CADASTRO PN_CLIENTE"),
    PADRAO("CST FIN OCF"),
    PADRAO("CST FIN OCC"),
    PADRAO("CADASTRO PN_FORNECEDOR"),
    PADRAO("NFe-PRODSERV"),
    PADRAO("NFe-PRODUTOS"),
    PADRAO("CRIAR OS"),
    {"CRIAR_OS_ALTERAR", "CRIAR OS-ALTERAR", "1", Classe::Chamador, true},
    PADRAO("CRIAR OS-NF"),
    LIVRE("OCC-ORDEM DE COMPRA"),
    LIVRE("PRENOTA"),
    LIVRE("EMBALAGEM"),
    LIVRE("CSTA RESTRIÇÃO"),
    LIVRE("RELATORIO RESTRIÇÃO"),
    LIVRE("GERENCIA FISCAL"),
    PADRAO("LIVRO FISCAL ENTRADA"),
    PADRAO("LIVRO FISCAL SAIDA"),
    PADRAO("FISCAL CONTABILIDADE"),
    PADRAO("RELATORIO CONTABIL"),
    PADRAO("NFe-PRODSERV-RELNOTA"),
    PADRAO("CSTA FISCAL"),
    PADRAO("RELATORIO FISCAL"),
    LIVRE("RELATORIO FATURAMENTO"),
    PADRAO("RELATORIO CADESTOQUE"),
    {"CTRL EPF -ENVIO", "ENVIO-CTRLEPF", "1", Classe::Chamador, true},
};

#undef PADRAO
#undef LIVRE

// The sets below build on each other, so a flag added to ROTULOS also reaches BASICO, PESQUISAR
// and CARREGAR, and with them most rows of the table.
constexpr Escritas ROTULOS = Escrita::Codigo | Escrita::Codprod | Escrita::Produto | Escrita::PnCliente;
// The usual hand-back: the four product labels, plus the two flags that switch the receiver from
// its product view to the selected item.
constexpr Escritas BASICO = ROTULOS | Escrita::OcultarProduto | Escrita::MostrarSelecionado;
// PESQUISAR and CARREGAR differ only in which further control of the receiver they show.
constexpr Escritas PESQUISAR = BASICO | Escrita::MostrarPesquisar;
constexpr Escritas CARREGAR = BASICO | Escrita::MostrarCarregar;

// The one receiving screen of this program.
const char *const RELATORIO_ESTOQUE = "SIS_FRMRELATORIO_CADASTRO_ESTOQUE";

// What goes back to one receiver. `chave` is compared with the operation, or with the calling
// screen's name when `porContexto` is true. `escritas` is the set of things to write, where {}
// means none, and an empty `rotina` names no routine.
struct LinhaDevolucao {
    const char *chave;
    bool porContexto;
    const char *receptor;  // "": a screen of another program of the suite
    Escritas escritas;
    const char *rotina;
};

// In the order the keys are compared.
const LinhaDevolucao DEVOLUCAO[] = {
    {"RELATORIOS DEREC", false, "", BASICO, ""},
    {"RELATORIOS QVT", false, "", PESQUISAR, ""},
    {"CADASTRO RELPNFAMILIA", false, "",
     ROTULOS | Escrita::CPartn | Escrita::OcultarProduto | Escrita::MostrarSelecionado | Escrita::MostrarSalvar |
         Escrita::MostrarFamilia,
     "CARREGAR_FAMILIA"},
    {"RELATORIO PECA SERVIÇOSERV", false, "", PESQUISAR, ""},
    {"TRANSFERENCIA DE ESTOQUE", false, "",
     Escrita::Codigo | Escrita::Codprod | Escrita::Produto | Escrita::Quantidade | Escrita::OcultarProduto |
         Escrita::MostrarSelecionado | Escrita::MostrarSalvar,
     ""},
    {"CSTA RESTRIÇÃO", false, "", PESQUISAR, ""},
    {"RELATORIO RESTRIÇÃO", false, "", PESQUISAR, ""},
    {"GERENCIA FISCAL", false, "", PESQUISAR, ""},
    {"CONSULTA QVT", false, "", PESQUISAR, ""},
    {"RELATORIO COMPRA", false, "", PESQUISAR, ""},
    {"RELATORIO DMA", false, "", PESQUISAR, ""},
    {"CONSULTA COMPRA", false, "", PESQUISAR, ""},
    {"CONSULTA DMA", false, "", PESQUISAR, ""},
    {"CSTA PROCESSOS COMPRA", false, "", PESQUISAR, ""},
    {"RELATORIO VENDA", false, "", PESQUISAR, ""},
    {"STATUS PEDIDO", false, "", PESQUISAR, ""},
    {"RELATORIO LOCACAO", false, "", PESQUISAR, ""},
    {"CSTA GERAL VENDA", false, "", PESQUISAR, ""},
    {"CSTA LOCAÇÃO", false, "", PESQUISAR, ""},
    {"CSTA VENDA PDCIA", false, "", PESQUISAR, ""},
    {"CSTA DO TECNICO", false, "", PESQUISAR, ""},
    {"RELATORIO DO TECNICO", false, "", PESQUISAR, ""},
    {"RELATORIO TECNICO", false, "", PESQUISAR, ""},
    {"RELATORIO PEÇA SERVIÇO", false, "", PESQUISAR, ""},
    {"RELATORIO PEÇA SERVIÇO1", false, "", PESQUISAR | Escrita::BlocoServico, ""},
    {"RELATORIO CTRLEPF", false, "", PESQUISAR, ""},
    {"NFe-PRODSERV", false, "",
     ROTULOS | Escrita::DadosFiscais | Escrita::Situacao | Escrita::CodigoSituacao | Escrita::MostrarSelecionado, ""},
    {"RELATORIO FIN OCF", false, "", PESQUISAR, ""},
    {"RELATORIO FIN OCC", false, "", PESQUISAR, ""},
    {"RELATORIO FIN GERAL", false, "", PESQUISAR, ""},
    {"CST FIN OCF", false, "", PESQUISAR, ""},
    {"RELATORIO CADESTOQUE", false, RELATORIO_ESTOQUE, PESQUISAR, ""},
    {"CST FIN OCC", false, "", PESQUISAR, ""},
    {"FICHA TECNICA", false, "", {}, ""},
    {"RMR ESTOQUE", false, "",
     Escrita::CodigoNoTitulo | Escrita::Codprod | Escrita::Produto | Escrita::PnCliente | Escrita::OcultarProduto |
         Escrita::MostrarSelecionado,
     ""},
    {"RME ESTOQUE", false, "", {}, ""},
    // The receiver also swaps its code frames and empties its child code and description.
    {"CADASTRO CODIGO FILHO", false, "", BASICO | Escrita::CodigoNaPesquisa, "EXIBIR_TELA_PRODUTO"},
    {"CADASTRO PN_CLIENTE", false, "", BASICO, ""},
    {"CADASTRO PN_FORNECEDOR", false, "", BASICO, ""},
    {"RELATORIO ESTOQUE", false, "", PESQUISAR, ""},
    {"OCC-ORDEM DE COMPRA", false, "", BASICO, ""},
    {"CRIAR OS", false, "", CARREGAR, ""},
    {"CRIAR OS-ALTERAR", false, "", Escrita::Codprod | Escrita::ModoAlterar, "EXIBIR_TELA_PRODUTO"},
    {"CRIAR OS-NF", false, "", CARREGAR, ""},
    {"PRENOTA", false, "", BASICO, ""},
    {"EMBALAGEM", false, "", BASICO, ""},
    {"LIVRO FISCAL ENTRADA", false, "", BASICO, ""},
    {"LIVRO FISCAL SAIDA", false, "", BASICO, ""},
    {"FISCAL CONTABILIDADE", false, "", BASICO, ""},
    // NCM and units into the receiver's LBLNCN_PROD, LBLuComPROD and LBLuTribPROD.
    {"NFe-PRODSERV-RELNOTA", true, "", BASICO | Escrita::DadosFiscais | Escrita::Situacao, ""},
    // NCM into the receiver's LBLCLASSEFISCAL.
    {"NFe-PRODUTOS", false, "", BASICO | Escrita::DadosFiscais, ""},
    {"RELATORIO CONTABIL", false, "", BASICO, ""},
    {"CSTA FISCAL", false, "", BASICO, ""},
    {"RELATORIO FISCAL", false, "", BASICO, ""},
    {"RELATORIO FATURAMENTO", false, "", BASICO, ""},
    {"FATURAMENTO SERVICO", false, "", PESQUISAR, ""},
    {"ENVIO-CTRLEPF", false, "", PESQUISAR, ""},
};

}  // namespace

// Turns the caller's screen name into a request through the first row that matches. For "CSTA
// COMPRA" the result has operation "CONSULTA COMPRA", stock kind "1", the caller's own class and
// the lock set. A screen without a row gives nullopt, not a default request.
std::optional<PedidoConsultaProduto> preparoDoChamador(const ChamadorProduto &c) {
    for (const LinhaPreparo &l : PREPARO) {
        // The match is exact, so case, accents and spaces all count: "CSTA LOCACAO" and "CSTA
        // LOCAÇÃO" are two different rows. Decoding as UTF-8 is what makes the accented names
        // comparable.
        if (c.telaChamadora != QString::fromUtf8(l.tela)) continue;
        PedidoConsultaProduto p;
        // Without an operation in the row, the field keeps its default, which lets the receiver of
        // the request tell that the label is not to be changed.
        if (l.operacao) p.operacao = QString::fromUtf8(l.operacao);
        // A null `te`, as in the row for "TRANSFERENCIA DE ESTOQUE", passes on the stock kind the
        // caller came with.
        p.te = l.te ? QString::fromUtf8(l.te) : c.te;
        // There is no default branch, so a compiler with switch warnings on can point out a Classe
        // value added later and not handled here.
        switch (l.classe) {
        case Classe::Chamador: p.comercio = c.comercio; break;
        case Classe::Comercio: p.comercio = true; break;
        case Classe::Servico: p.comercio = false; break;
        // Nothing is assigned, and the caller's class is ignored too.
        case Classe::Inalterada: break;
        }
        p.travado = l.travado;
        return p;
    }
    return std::nullopt;
}

// Lists the screen names in table order, one for each row. The list is built anew at each call.
QStringList telasComPreparo() {
    QStringList r;
    for (const LinhaPreparo &l : PREPARO) r << QString::fromUtf8(l.tela);
    return r;
}

// Converts the raw rows to Qt types once, on the first call, and then returns the same list each
// time. The reference stays valid until the program ends, and C++ guarantees that the
// initialisation runs once even if threads meet here.
const QList<DevolucaoProduto> &tabelaDevolucao() {
    static const QList<DevolucaoProduto> t = [] {
        QList<DevolucaoProduto> r;
        for (const LinhaDevolucao &l : DEVOLUCAO)
            r.append({QString::fromUtf8(l.chave), l.porContexto, QString::fromUtf8(l.receptor), l.escritas,
                      QString::fromUtf8(l.rotina)});
        return r;
    }();
    return t;
}

// Finds the hand-back row for a finished lookup and returns a copy of it, or nullopt when no key
// matches.
std::optional<DevolucaoProduto> devolucaoDaOperacao(const QString &operacao, const QString &telaChamadora) {
    // The first match wins, so row order matters where the two names differ. With operation
    // "NFe-PRODSERV" and calling screen "NFe-PRODSERV-RELNOTA", the row keyed by the operation
    // comes earlier and is returned; the row matched by screen is reached only if no row before it
    // fits the operation.
    for (const DevolucaoProduto &d : tabelaDevolucao())
        if ((d.porContexto ? telaChamadora : operacao) == d.chave) return d;
    return std::nullopt;
}

}  // namespace korv
