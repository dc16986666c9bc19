// The rules that every repair routine follows, as one table over every
// routine of the registry, each row what the routine's own rules give: the
// messages it ends with over an empty database (its count message, with
// the count 0, or none), and where a failure at its first statement goes
// (its own handler's location code and name, or the runner's message that
// nothing was stored).
#include "devtools/repair/casos_reparo.h"

#include "devtools/repair/executor.h"
#include "platform/encerrar.h"

#include <QFile>

namespace korv::teste {

using namespace devtools::repair;

namespace {

// A location code kept as it was: the handler records the routine's name only.
const char *const MANTIDO = "ANTERIOR";

struct Membro {
    const char *rotina;
    QStringList fim;          // the messages after the question, over an empty database
    const char *local = nullptr;   // the handler's location code (nullptr: no handler of its own)
    const char *nome = nullptr;    // the name it records
};

const QString FORAM_TRACO_0 = QStringLiteral("FORAM ATUALIZADOS - 0");
const QString FORMA_REGISTROS_0 = QStringLiteral("forma atualizados 0registro(s)");

const QList<Membro> &membros() {
    static const QList<Membro> m = {
        // The system update.
        {"ATUALIZAR_OS_DISPONIVEL_EQP", {QStringLiteral("FORMA ATUALIZADOS 0")}},
        // Stock recalculation, product, postal-code, fiscal document and return-item repairs.
        {"RECALCULAR_ESTOQUE_GERAL", {}},
        {"RECALCULAR_ESTOQUE_RESERVA", {}},
        {"IMPORTAR_PRODUTO_ESTOQUE", {}},
        {"GRAVAR_ESTOQUE_PARTN", {}},
        {"CORRIGIR_BAIRRO_CEP_SP", {}},
        {"GRAVAR_FISCAL_ARQLF_TERCEIRO", {}},
        {"CORRIGIR_CODPROD_LFENTRADA", {}},
        {"CORRIGIR_DATA_NFE_PROPRIO", {}},
        {"CORRIGIR_OCC_RETORNO_RMR", {}},
        // Followed by the pending customer orders' recalculation, which counts.
        {"CORRIGIR_OCC_RETORNO_CLIENTE", {FORAM_TRACO_0}},
        {"NUMERAR_REGISTRO_RETORNO", {}},
        // Dispatch items, reservations and service sales.
        {"GRAVAR_DEREC_RMX_PEDIDO", {}, "Q243068", "GRAVAR_DEREC_RMX_PEDIDO"},
        {"ATUALIZAR_VCTO_RESERVA", {}},
        {"ATUALIZAR_SPS_OSVDA", {}},
        // Receivables and their invoices.
        {"ATUALIZAR_FATURA_RECEITA", {}},
        {"ATUALIZAR_PNCLIENTE_NFFATURA", {}},
        // Billing records of fiscal documents, billing and receivables.
        {"GRAVAR_RECEITA_FATURAMENTO", {}},
        {"GRAVAR_RECEITA_FATURAMENTO_RELFAT", {}},
        {"ATUALIZAR_NR_OCC_FATURAMENTO", {}},
        {"ATUALIZAR_NFAT_RECEITA", {}},
        {"GRAVAR_FATLOG_FATURAMENTO_RELFAT", {}},
        {"ATUALIZAR_SPS_ARQRELFAT", {}},
        {"ATUALIZAR_TOTAL_FATFISCAL", {}},
        {"ATUALIZAR_VORIG_FATURA", {}},
        // Customer orders and products; shipments and NF-e keys.
        {"ATUALIZAR_FAMILIA_PRODUTO", {}},
        {"ATUALIZAR_NR_FAT_PEDIDO_DETALHE", {}},
        {"CARREGAR_GRIDPEDIDO", {}, "F237021", "CARREGAR_GRIDPEDIDO"},
        {"ATUALIZAR_NR_RMT_CTRLEPF", {}},
        {"GRAVAR_NFE_TERCEIRO_CHAVE", {}},
        // Fiscal document item rebuild from an imported NF-e.
        {"GRAVAR_FISCAL_ARQLF_RELNOTA_XML", {}, "T039110", "GRAVAR_FISCAL_ARQLF_RELNOTA"},
        // The console's routines over other modules' data.
        {"GRAVAR_RELATORIO_ESTOQUE", {}},
        {"GRAVAR_VARIASTABELAS", {}, MANTIDO, "GRAVAR_VARIASTABELAS"},
        {"GRAVAR_FOTO_PECA", {}},
        // Fiscal book rebuild from incoming-goods records.
        {"GRAVAR_FISCAL_ARQLF_LFENTRADA", {}},
        // Receivables, billing, expenses, sales and products.
        {"ATUALIZAR_FIN_RECEITA_FATURA", {}},
        {"RECALCULAR_ESTOQUE_GERAL_SECOES", {}},
        {"GRAVAR_FISCAL_LFRELESTQVDA", {}},
        {"ATUALIZAR_NF_FATURAMENTO", {}},
        {"ATUALIZAR_TOTAIS_FATURAMENTO", {}},
        {"ATUALIZAR_FIN_DESPESA", {}},
        {"ATUALIZAR_FATFISCAL_OCC", {}},
        {"ATUALIZAR_SFRP_PRODUTO", {}},
        // Register and fiscal-book repairs.
        {"ATUALIZAR_SPED_ESTOQUE_VDA", {}},
        {"IMPORTAR_FORNECEDOR_ANTIGO", {}},
        {"ATUALIZAR_FISCAL_ARQLF_CMZ", {FORAM_TRACO_0}},
        {"ATUALIZAR_FISCAL_ARQSF_RELNOTA_CVF", {FORAM_TRACO_0}},
        {"GRAVAR_PARTICIPANTE_CLIENTE", {}},
        // SPED stock bookkeeping and SPED document rows.
        {"GRAVAR_FISCAL_ARQSF_ESTOQUE_ESCRITURADO_MVESTQ", {}, "T039138",
         "GRAVAR_FISCAL_ARQSF_ESTOQUE_ESCRITURADO_MVESTQ"},
        {"ATUALIZAR_COD_ITEM_SERVICO", {}},
        {"CARREGAR_GRIDFISCAL_ARQLF",
         {QStringLiteral("Não ocorreu Seleção de Dados !"), QStringLiteral("FORAM ATUALIZADOS 0")}, "T336064",
         "CARREGAR_GRIDFISCAL_ARQLF"},
        // Repair orders from incoming fiscal items.
        {"GRAVAR_IND_OP_REPARO", {}, "D157099", "GRAVAR_IND_OP_REPARO"},
        {"ATUALIZAR_POSSE_PRODUTO", {FORAM_TRACO_0}},
        // Product acquisition values and prices.
        {"GRAVAR_SIS_PRODUTO_VLAQUISICAO", {}},
        {"ATUALIZAR_VALOR_MEDIO_AQUISICAO", {}},
        {"GRAVAR_SIS_PRODUTO_ESTOQUE_VALOR", {}},
        {"ATUALIZAR_VALORES_AQUISICAO_PRECOS", {}},
        {"ATUALIZAR_SPS_PRODUTO", {}},
        // Purchase order, fiscal-book and service-sale repairs.
        {"ATUALIZAR_CNOP_FISCAL_ARQLF", {FORMA_REGISTROS_0}},
        {"ATUALIZAR_VNF_FISCAL_ARQLF_RELNOTA", {FORAM_TRACO_0}},
        {"ATUALIZAR_FIN_OCC_PENDENTES", {FORAM_TRACO_0}},
        // Followed by the purchase order it writes, under that one's own handler.
        {"ATUALIZAR_COMPRA_PCFOR_ARQPEDIDO", {}, "D157098", "ATUALIZAR_COMPRA_PCFOR_ARQPEDIDO"},
        {"GRAVAR_FIN_OCF", {}, "D157098", "GRAVAR_FIN_OCF"},
        {"ATUALIZAR_FIN_OCC_ARQPEDIDO_DETALHE", {FORMA_REGISTROS_0}},
        {"ATUALIZAR_FISCAL_LFRELESTQSERV", {FORMA_REGISTROS_0}},
        // Pending items by client invoice.
        {"GRAVAR_RRC_PDCIA_FISCAL", {}},
        // Sales, billing and receivable links.
        {"ATUALIZAR_VENDA_OCC", {}},
        {"ATUALIZAR_FATLOG_FATURAMENTO_OCC", {}},
        {"ATUALIZAR_FATLOG_FATFISCAL_CTRLS", {}},
        {"ATUALIZAR_CONSUMIDOR_CEP", {}},
        {"ATUALIZAR_FISCAL_ARQLF_SPS", {}},
        {"ATUALIZAR_FIN_RECEITA_CCSP", {}},
        // NF-e item copy into the fiscal book.
        {"GRAVAR_FISCAL_ARQLF_RELNOTA", {}, "T039110", "GRAVAR_FISCAL_ARQLF_RELNOTA"},
    };
    return m;
}

}  // namespace

class RotinasFamilia : public RotinasReparo {
protected:
    // The inputs a routine asks for, each answered with "1", and a file
    // with its heading line alone (and one line under it, `comLinha`).
    void responderEntradas(const Rotina &r, bool comLinha = false) {
        QSet<QString> vistas;
        QList<const Rotina *> cadeia{&r};
        for (const QString &p : QStringList{r.seguinte} + r.passos)
            if (const Rotina *x = rotina(p)) cadeia << x;
        for (const Rotina *x : cadeia)
            for (const Entrada &e : x->entradas)
                if (!vistas.contains(e.nome)) {
                    vistas << e.nome;
                    if (e.tipo != TipoEntrada::Arquivo) {
                        dlg->digitar(QStringLiteral("1"));
                        continue;
                    }
                    QFile f(pasta.filePath(QStringLiteral("so_cabecalho.txt")));
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                    f.write(comLinha ? "ITEM\tNOME\n1\n" : "ITEM\tNOME\n");
                    f.close();
                    dlg->arquivo(f.fileName());
                }
    }
};

// Every routine of the registry has its row, and each row names a routine.
TEST_P(RotinasFamilia, TabelaCobreORegistro) {
    QStringList doRegistro, daTabela;
    for (const Rotina *r : rotinas()) doRegistro << r->nome;
    for (const Membro &m : membros()) daTabela << QString::fromLatin1(m.rotina);
    doRegistro.sort();
    daTabela.sort();
    EXPECT_EQ(daTabela, doRegistro);
}

// Over an empty database each routine ends with its own count message,
// with the count 0, or with none.
TEST_P(RotinasFamilia, MensagemDoFimSobreUmBancoVazio) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.rotina);
        const Rotina *r = rotina(QString::fromLatin1(m.rotina));
        ASSERT_NE(r, nullptr);
        Transacao caso(db());
        dlg->limpar();
        responderEntradas(*r);
        EXPECT_EQ(rodar(r->nome), Resultado::Feito);
        const QStringList textos = dlg->textos();
        ASSERT_FALSE(textos.isEmpty());
        EXPECT_EQ(textos.mid(1), m.fim) << textos.join(QLatin1Char('\n')).toStdString();
    }
}

// The console's form counter CONTADOR_REGISTROS: the routines that count
// in it, or set it to 0 and count elsewhere, leave it at 0 over an empty
// database; every other routine leaves it as it stood.
TEST_P(RotinasFamilia, ContadorDoFormularioSobreUmBancoVazio) {
    const QStringList zeram = {
        // The customer-order numbers of client 4's pending items.
        QStringLiteral("CORRIGIR_OCC_RETORNO_CLIENTE"),
        // Receivables, billing, expenses, sales and products.
        QStringLiteral("RECALCULAR_ESTOQUE_GERAL_SECOES"), QStringLiteral("ATUALIZAR_TOTAIS_FATURAMENTO"),
        QStringLiteral("ATUALIZAR_FIN_DESPESA"),
        // Register and fiscal-book repairs.
        QStringLiteral("ATUALIZAR_FISCAL_ARQLF_CMZ"), QStringLiteral("ATUALIZAR_FISCAL_ARQSF_RELNOTA_CVF"),
        // Repair orders from incoming fiscal items.
        QStringLiteral("ATUALIZAR_POSSE_PRODUTO"),
        // Sales, billing and receivable links.
        QStringLiteral("ATUALIZAR_VENDA_OCC"), QStringLiteral("ATUALIZAR_FATLOG_FATFISCAL_CTRLS"),
        QStringLiteral("ATUALIZAR_CONSUMIDOR_CEP"), QStringLiteral("ATUALIZAR_FISCAL_ARQLF_SPS"),
        QStringLiteral("ATUALIZAR_FIN_RECEITA_CCSP"),
    };
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.rotina);
        const Rotina *r = rotina(QString::fromLatin1(m.rotina));
        ASSERT_NE(r, nullptr);
        Transacao caso(db());
        dlg->limpar();
        responderEntradas(*r);
        dlg->responder(Resposta::Sim);
        qint64 qtde = 0;
        qint32 registros = 99;
        EXPECT_EQ(executarRotina(r->nome, {QString(), QString(), &qtde, &registros}), Resultado::Feito);
        EXPECT_EQ(registros, zeram.contains(r->nome) ? 0 : 99);
    }
}

// A failure at the routine's first statement goes to the routine's own
// handler, under its location code and name; a routine without one is
// undone and the runner says so.
TEST_P(RotinasFamilia, FalhaNaPrimeiraInstrucao) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.rotina);
        const Rotina *r = rotina(QString::fromLatin1(m.rotina));
        ASSERT_NE(r, nullptr);
        Transacao caso(db());
        dlg->limpar();
        responderEntradas(*r, true);
        // The user's level is read first: the routine's own first statement fails.
        bool falhou = false;
        definirGanchoComando([&falhou](Conexao &, const QString &comando) {
            if (falhou || comando.contains(QLatin1String("SISINI_ACESSO"), Qt::CaseInsensitive)) return;
            falhou = true;
            throw ErroBanco(QStringLiteral("recusado no teste"));
        });
        LOCAL_ERRO = QString::fromLatin1(MANTIDO);
        ROTINA_ERRO.clear();
        dlg->responder(Resposta::Sim);
        if (m.nome) {
            EXPECT_THROW(executarRotina(r->nome), ProgramaEncerrado);
            EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(m.local));
            EXPECT_EQ(ROTINA_ERRO, QString::fromLatin1(m.nome));
        } else {
            EXPECT_EQ(executarRotina(r->nome), Resultado::Falhou);
            EXPECT_TRUE(dlg->textos().last().startsWith(QStringLiteral("A ROTINA ") + r->nome + QStringLiteral(" FALHOU")))
                << dlg->textos().join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(ROTINA_ERRO.isEmpty());
        }
        definirGanchoComando({});
        EXPECT_TRUE(falhou);
    }
}

KORV_NOS_DOIS_MOTORES(RotinasFamilia);

}  // namespace korv::teste
