// The register listing (report 201) over every client and by a part of
// the name, and the stock listing (report 151) up to its row cap, over
// products fifth as many as the rows asked for (a million rows: 200 000
// products).
#include "relatorios.h"

#include "core/busca_nomes.h"
#include "platform/flexgrid.h"
#include "platform/tabstrip.h"
#include "reports/relatorio_estoque.h"
#include "reports/relatorio_razao.h"
#include "ui/tela.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace korv::bench {
namespace {

// Picks an entry by its exact text, as a user would. setCurrentIndex alone does not emit
// activated, which Qt keeps for user choices, so the signal is emitted by hand for the handlers
// that listen to it. A text that is not in the combo goes to falhar, so no search is measured with
// the wrong option.
void escolher(QComboBox *c, const QString &texto) {
    const int i = c->findText(texto);
    if (i < 0) falhar(QStringLiteral("opção ausente: ") + texto);
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Four postal codes in two cities of one state of their own.
void enderecos() {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    // 9804 is the last row the list below inserts, so finding it stands for the whole set being
    // there, and a kept database is left as it is.
    if (c.escalar(QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP WHERE IDcep = 9804")).toInt() > 0) return;
    // Parents come before children: state, cities, districts, postal codes. Each row names the key
    // of the one above it.
    const char *const linhas[] = {
        "DELETE FROM ZTR_UF WHERE cUF = 98",
        "INSERT INTO ZTR_UF (cUF, UF, ESTADO, SIT_REG) VALUES (98, 'ZZ', 'TERRA NOVA', 'E')",
        "INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (9801, 'PORTO NOVO', 98, 'E')",
        "INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (9802, 'SERRA ALTA', 98, 'E')",
        "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (9801, 'CENTRO', 9801, 'E')",
        "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (9802, 'VILA NOVA', 9802, 'E')",
        "INSERT INTO ZTR_CEP (IDcep, CEP, ENDERECO, cBAIRRO, SIT_REG) VALUES (9801, '98010-000', 'RUA DAS FLORES', 9801, 'E')",
        "INSERT INTO ZTR_CEP (IDcep, CEP, ENDERECO, cBAIRRO, SIT_REG) VALUES (9802, '98020-000', 'AVENIDA BRASIL', 9801, 'E')",
        "INSERT INTO ZTR_CEP (IDcep, CEP, ENDERECO, cBAIRRO, SIT_REG) VALUES (9803, '98030-000', 'RUA DO PORTO', 9802, 'E')",
        "INSERT INTO ZTR_CEP (IDcep, CEP, ENDERECO, cBAIRRO, SIT_REG) VALUES (9804, '98040-000', 'TRAVESSA SÃO JOSÉ', 9802, 'E')",
    };
    // The texts are UTF-8 (SÃO JOSÉ), so they are decoded as such; a Latin-1 reading would store
    // other letters.
    for (const char *l : linhas) direto(QString::fromUtf8(l));
}

// Clients with an address, documents of both kinds and a status.
void carregarClientes(qint64 n) {
    // Done before the early return below, so the addresses are there even when the clients are
    // kept from a former run.
    enderecos();
    const QString tabela = QStringLiteral("SIS_RS_CLIENTE");
    // Its own clients only (the status 820): the other cases keep clients
    // of their own in the same table.
    if (contar(tabela) == n && contar(tabela, QStringLiteral("SPS = 820")) == n) return;
    // The postal codes go round the four of enderecos(): row 7 gets 9801 + 3 = 9804, row 8 gets
    // 9801 again. Every third row is an 'F', the others 'J', but both kinds carry a CNPJ and a
    // CPF. SPS must stay 820 in all rows, since the check above knows its own load by it.
    encherRegistro(tabela,
                   QStringLiteral("RAZAO_SOCIAL, FANTASIA, IDtRS, IDcRS, IDcep, NUMERO, CLASSE, CNPJ, CPF, IE, RG, SPS, "
                                  "DT_EM, SIT_REG"),
                   QStringLiteral("CONCAT($R, ' ', $S1, ' ', $S2, ' LTDA ', $I7), CONCAT($S1, ' ', $S2), 1, 1, "
                                  "9801 + $I % 4, $I % 1000, CASE WHEN $I % 3 = 0 THEN 'F' ELSE 'J' END, "
                                  "CONCAT('11.', $I7, '/0001-11'), CONCAT('222.', $I7, '-22'), 'ISENTO', CONCAT('RG ', $I7), "
                                  "820, '2026-01-02', 'E'"),
                   n);
}

// The size is ignored: the row count reported is read from the grid after each search.
void medirCadastro(qint64, int vezes) {
    auto &t = tela<SIS_FRMRELATORIO_CADASTRO_RAZAO>();
    t.show();
    escolher(t.CMBSEL, QStringLiteral("LRS-LISTAGEM DO CADASTRO DE RAZAO SOCIAL"));
    escolher(t.CMBOPCAO, QStringLiteral("201-CADASTRO CLIENTE"));
    // The empty text asks for every client and also selects the memory figures below; the others
    // get the comparison without the index. The loaded names end in 'LTDA ' and $I7, which is what
    // the FIM search aims at.
    const struct {
        const char *texto;
        QRadioButton *modo;
        const char *descricao;
    } buscas[] = {
        {"", t.OPTQQPARTE, "todos os clientes"},
        {"SILVA SANTOS", t.OPTQQPARTE, "Q.Q PARTE"},
        {"construcao silva", t.OPTQQPARTE, "Q.Q PARTE"},
        {"LTDA 0999999", t.OPTFIM, "FIM"},
    };
    for (const auto &b : buscas) {
        b.modo->setChecked(true);
        t.TXTPESQUISA->setText(QString::fromUtf8(b.texto));
        QString extra;
        if (!*b.texto) {
            // The memory of the screen's first fill (the measured ones below
            // fill a grid that held the same rows before), and what the
            // screen held before it (its combos).
            malloc_trim(0);
            const double aberta = memoriaMb();
            // The value is dropped here; the peak reported is read again after the search.
            picoMb();
            t.BTPESQUISAR_Click();
            // Lets the events the search left pending run, so that their memory is in the figures
            // read next.
            QCoreApplication::processEvents();
            extra = QStringLiteral("tela aberta: %1 MB; primeira: %2 MB, pico %3 MB")
                        .arg(aberta, 0, 'f', 0)
                        .arg(memoriaMb(), 0, 'f', 0)
                        .arg(picoMb(), 0, 'f', 0);
        }
        // The count leaves out the grid's heading row, so 1001 grid rows are reported as 1000.
        // When tab 2 is not showing, the result is 0 whatever the grid holds.
        const Medida m = medir(
            vezes, [] { malloc_trim(0); }, [&] { t.BTPESQUISAR_Click(); },
            [&] { return t.TABGERAL->TabVisible(2) ? t.GRIDDADOS->Rows() - 1 : 0; });
        if (*b.texto) {
            // The same statement without the name index (the plain LIKE).
            std::vector<Comando> sem;
            // The hook writes into the local `sem` by reference, so it has to be taken off before
            // this block ends; a later search would otherwise write to a vector that is gone.
            capturarComandos([&](Conexao &c, const QString &sql, const QVariantList &v) { sem.push_back(capturado(c, sql, v)); });
            usarIndiceTrigrama(false);
            // This search is not timed: it only makes the screen issue its statements with the
            // index off. The time reported comes from running those statements again, so it holds
            // no grid filling, unlike the screen's time in `m`.
            t.BTPESQUISAR_Click();
            // The switch outlives this search, so it is put back here; the next texts would
            // otherwise be measured without the index.
            usarIndiceTrigrama(true);
            capturarComandos({});
            std::vector<double> tempos;
            for (int i = 0; i < vezes; ++i) tempos.push_back(rodar(sem));
            extra = QStringLiteral("sem o índice: %1 ms").arg(mediana(tempos), 0, 'f', 1);
        }
        linha("cadastro de clientes (201)", QStringLiteral("\"%1\" %2").arg(QString::fromUtf8(b.texto), QString::fromUtf8(b.descricao)),
              m, extra);
    }
    // Ends the life of the form behind `t` and the buttons in `buscas`; neither may be used from
    // here on. No event loop is running, so the deferred deletions are sent by hand, and only then
    // is the freed memory given back.
    Global<SIS_FRMRELATORIO_CADASTRO_RAZAO>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
}

// Sales products with a maker, brand, model, group, title, stock kind,
// origin, measures and days, so that most of the listing's 61 columns
// hold a value.
void carregarProdutos(qint64 linhas) {
    // 1 000 000 rows asked for give 200 000 products; fewer than five still give one.
    const qint64 n = std::max<qint64>(1, linhas / 5);
    // Its own products only: the pending items' case keeps products of its
    // own (no maker) in the same table.
    if (contar(QStringLiteral("SIS_PRODUTO")) == n && contar(QStringLiteral("SIS_PRODUTO"), QStringLiteral("cFABR IS NOT NULL")) == n)
        return;
    esvaziar(QStringLiteral("SIS_PRODUTO"));
    esvaziar(QStringLiteral("SIS_PRODUTO_ESTOQUE"));
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    // These fixed rows are not emptied with the products, so a reload finds them there and must
    // not insert them twice. Maker 9801 stands for the whole set.
    if (c.escalar(QStringLiteral("SELECT COUNT(*) FROM SIS_PRODUTO_FABR WHERE cFABR = 9801")).toInt() == 0) {
        const char *const linhasFixas[] = {
            "INSERT INTO SIS_PRODUTO_FABR (cFABR, FABRICANTE, SIT_REG) VALUES (9801, 'FABRICANTE ALFA', 'E')",
            "INSERT INTO SIS_PRODUTO_FABR (cFABR, FABRICANTE, SIT_REG) VALUES (9802, 'FABRICANTE BETA', 'E')",
            "INSERT INTO SIS_PRODUTO_FABR_MARCA (cMAR, MARCA, cFABR, SIT_REG) VALUES (9801, 'MARCA X', 9801, 'E')",
            "INSERT INTO SIS_PRODUTO_FABR_MARCA (cMAR, MARCA, cFABR, SIT_REG) VALUES (9802, 'MARCA Y', 9802, 'E')",
            "INSERT INTO SIS_PRODUTO_FABR_MARCA_MODE (cMODE, NOME_MODELO, cMAR, SIT_REG) VALUES (9801, 'MODELO 1', 9801, 'E')",
            "INSERT INTO SIS_PRODUTO_FABR_MARCA_MODE (cMODE, NOME_MODELO, cMAR, SIT_REG) VALUES (9802, 'MODELO 2', 9802, 'E')",
            "INSERT INTO SIS_PRODUTO_ESTOQUE_CAD_GRUPO (cGRP, NOME_GRUPO, SIT_REG) VALUES (9801, 'FIXAÇÃO', 'E')",
            "INSERT INTO SIS_PRODUTO_ESTOQUE_CAD_TITULO (cTIT, NOME_TITULO, cGRP, SIT_REG) VALUES (9801, 'PARAFUSOS', 9801, 'E')",
        };
        for (const char *l : linhasFixas) direto(QString::fromUtf8(l));
    }
    // Maker, brand and model share one parity, so they agree with the fixed rows: row 1 gets 9802
    // for all three and 9801 as CFABR_OEM. Dividing by 10.0 keeps the decimals, which SQLite would
    // cut between integers: row 57 weighs 5.7, not 5.
    encherTabela(QStringLiteral("SIS_PRODUTO"),
                 QStringLiteral("CODPROD, CODIGO, NOME_PRODUTO, TC, cFABR, CFABR_OEM, cMAR, cMODE, NCM, ORIG, cEAN, "
                                "PESO_LIQUIDO, PESO_BRUTO, ALTURA, DT_EM, DT_VAL, SPS, SIT_REG"),
                 QStringLiteral("$I, 1000000 + $I, CONCAT('PECA ', $R, ' ', $S1, ' ', $S2, ' ', $I7), 'E', 9801 + $I % 2, "
                                "9802 - $I % 2, 9801 + $I % 2, 9801 + $I % 2, '7318', 0, CONCAT('789', $I7), "
                                "($I % 100) / 10.0, 2.25, 10, '2025-06-30', '2028-12-31', 1, 'E'"),
                 n);
    encherTabela(QStringLiteral("SIS_PRODUTO_ESTOQUE"), QStringLiteral("CODPROD, PARTNUMBER, cGRP, cTIT, TE, EV, ER, SIT_REG"),
                 QStringLiteral("$I, CONCAT('P-', $I7), 9801, 9801, 1, 'S', 'N', 'E'"), n);
    // The engine's statistics are made again after the load, so that its plans are chosen for the
    // new sizes and not for the former ones.
    direto(mariadb ? QStringLiteral("ANALYZE TABLE SIS_PRODUTO, SIS_PRODUTO_ESTOQUE") : QStringLiteral("ANALYZE"));
}

void medirEstoque(qint64, int vezes) {
    auto &t = tela<SIS_FRMRELATORIO_CADASTRO_ESTOQUE>();
    t.show();
    escolher(t.CMBSEL, QStringLiteral("LCE-LISTAGEM DO CADASTRO DE ESTOQUE"));
    escolher(t.CMBOPCAO, QStringLiteral("151-CADASTRO ESTOQUE"));
    // The form stays open across the three orders, so each search after the first replaces a grid
    // already filled.
    for (const char *ordem : {"CODIGO", "PRODUTO", "EMISSAO"}) {
        escolher(t.CMBORDENAR, QString::fromLatin1(ordem));
        // Here the results are on tab 5, where the clients' listing uses tab 2; the heading row is
        // left out in the same way.
        const Medida m = medir(
            vezes, [] { malloc_trim(0); }, [&] { t.BTPESQUISAR_Click(); },
            [&] { return t.TABGERAL->TabVisible(5) ? t.GRIDDADOS->Rows() - 1 : 0; });
        linha("cadastro de estoque (151)", QStringLiteral("todos, ordem %1").arg(QString::fromLatin1(ordem)), m);
    }
    // Unloaded before returning, so this form's grid does not weigh on the memory of a case
    // measured after it.
    Global<SIS_FRMRELATORIO_CADASTRO_ESTOQUE>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
}

// Built before main runs, which is how the case is already in the list when the command line is
// read. With soPedido left false, both cases here also run when no name is given.
const RegistroCaso cadastro{{QStringLiteral("cadastro"), carregarClientes, medirCadastro}};
const RegistroCaso estoque{{QStringLiteral("estoque"), carregarProdutos, medirEstoque}};

}  // namespace
}  // namespace korv::bench
